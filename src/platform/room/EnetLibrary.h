#pragma once

#include <cstdint>

namespace platform::room {

// The two channels both ends open: what the protocol sends reliably and in order, and the rest.
constexpr std::uint8_t RELIABLE_CHANNEL = 0;
constexpr std::uint8_t UNRELIABLE_CHANNEL = 1;

// Keeps the ENet library initialised while any transport uses it.
class EnetLibrary {
 public:
  EnetLibrary();
  ~EnetLibrary();
  EnetLibrary(const EnetLibrary&) = delete;
  EnetLibrary& operator=(const EnetLibrary&) = delete;
};

}  // namespace platform::room
