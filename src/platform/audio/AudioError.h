#pragma once

#include <stdexcept>

namespace platform::audio {

// An unknown event or bus, or one asked for before the banks have loaded.
class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform::audio
