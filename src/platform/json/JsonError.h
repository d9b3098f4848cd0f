#pragma once

#include <stdexcept>
#include <string_view>

namespace platform {

// Malformed JSON text, a value of the wrong type, or a value JSON cannot hold. The message starts
// with the member path ("pairedWith.mateShortId: expected string, got number") unless at the root.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string_view path, std::string_view reason);
};

}  // namespace platform
