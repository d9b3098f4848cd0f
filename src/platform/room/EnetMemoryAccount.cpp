#include "platform/room/EnetMemoryAccount.h"

#include <cstdint>
#include <cstdlib>
#include <new>

namespace platform::room {
namespace {

// Put before every block ENet gets, so a free knows what to take back from whom.
struct alignas(std::max_align_t) Header {
  EnetMemoryAccount* account;
  std::size_t size;
};

thread_local EnetMemoryAccount* current = nullptr;

}  // namespace

EnetMemoryAccount* EnetMemoryAccount::Current() {
  return current;
}

void EnetMemoryAccount::SetCurrent(EnetMemoryAccount* account) {
  current = account;
}

void* EnetMemoryAccount::Allocate(std::size_t size) {
  if (size > SIZE_MAX - sizeof(Header)) return nullptr;  // ENet reports it through its no-memory hook
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!header) return nullptr;
  *header = {current, size};
  for (EnetMemoryAccount* account = current; account; account = account->parent) account->bytes += size;
  return header + 1;
}

void EnetMemoryAccount::Free(void* memory) {
  if (!memory) return;
  Header* header = static_cast<Header*>(memory) - 1;
  for (EnetMemoryAccount* account = header->account; account; account = account->parent) account->bytes -= header->size;
  std::free(header);
}

}  // namespace platform::room
