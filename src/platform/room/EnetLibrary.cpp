#include "platform/room/EnetLibrary.h"

#include <enet/enet.h>

#include <mutex>
#include <stdexcept>

#include "platform/room/EnetMemoryAccount.h"

namespace platform::room {

namespace {
// The library's own state is process-wide; so is this count of its users.
std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}
int& Users() {
  static int users = 0;
  return users;
}
}  // namespace

EnetLibrary::EnetLibrary() {
  std::lock_guard lock(Mutex());
  // Every block ENet allocates goes through the accounts, so a host can tell what its peers cost it.
  const ENetCallbacks callbacks{&EnetMemoryAccount::Allocate, &EnetMemoryAccount::Free, nullptr};
  if (Users()++ == 0 && enet_initialize_with_callbacks(ENET_VERSION, &callbacks) != 0) {
    --Users();
    throw std::runtime_error("ENet failed to initialise");
  }
}

EnetLibrary::~EnetLibrary() {
  std::lock_guard lock(Mutex());
  if (--Users() == 0) enet_deinitialize();
}

}  // namespace platform::room
