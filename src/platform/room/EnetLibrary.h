#pragma once

namespace platform::room {

// Keeps the ENet library initialised while any transport uses it.
class EnetLibrary {
 public:
  EnetLibrary();
  ~EnetLibrary();
  EnetLibrary(const EnetLibrary&) = delete;
  EnetLibrary& operator=(const EnetLibrary&) = delete;
};

}  // namespace platform::room
