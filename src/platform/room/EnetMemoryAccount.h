#pragma once

#include <cstddef>

namespace platform::room {

// What ENet holds for one owner (a host, or what one peer of it sent), in bytes. Whatever ENet
// allocates while an account is current on the thread is charged to it and its parents until it is
// freed. The memory of one host is allocated and freed on that host's thread.
struct EnetMemoryAccount {
  std::size_t bytes = 0;
  EnetMemoryAccount* parent = nullptr;

  // The ENet allocation hooks (installed by EnetLibrary).
  static void* Allocate(std::size_t size);
  static void Free(void* memory);
  // What the thread's allocations are charged to now; none by default.
  static EnetMemoryAccount* Current();
  static void SetCurrent(EnetMemoryAccount* account);
};

// Makes an account current on this thread until the scope ends, then restores the previous one.
class EnetMemoryScope {
 public:
  explicit EnetMemoryScope(EnetMemoryAccount& account) : previous_(EnetMemoryAccount::Current()) {
    EnetMemoryAccount::SetCurrent(&account);
  }
  ~EnetMemoryScope() { EnetMemoryAccount::SetCurrent(previous_); }
  EnetMemoryScope(const EnetMemoryScope&) = delete;
  EnetMemoryScope& operator=(const EnetMemoryScope&) = delete;

 private:
  EnetMemoryAccount* previous_;
};

}  // namespace platform::room
