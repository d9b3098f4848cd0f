#pragma once

#include <stdexcept>

namespace platform {

// Thrown when a call is not valid in the object's current state.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace platform
