#pragma once

#include <stdexcept>

namespace platform::room {

// A change or message that cannot fit the wire's limits, refused when it is queued.
class OversizedMessageError : public std::length_error {
 public:
  using std::length_error::length_error;
};

}  // namespace platform::room
