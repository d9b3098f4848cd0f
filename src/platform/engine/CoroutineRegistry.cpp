/*
 * Destroys the coroutine frames still registered when their registry goes away.
 */
#include "platform/engine/CoroutineRegistry.h"

namespace platform {

CoroutineRegistry::~CoroutineRegistry() {
  DestroyAll();
}

void CoroutineRegistry::DestroyAll() {
  while (!frames_.empty()) {
    auto frame = frames_.back();
    // Unlinked first, because destroying a frame can run destructors that change the list.
    frames_.pop_back();
    frame.destroy();
  }
}

}  // namespace platform
