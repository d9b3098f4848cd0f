#pragma once

#include <stdexcept>

namespace platform::room {

// Bytes from outside that do not decode: truncated, out of range or of an unknown kind.
class WireError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform::room
