/*
 * An empty coroutine: code that awaits the bake simply goes on.
 */
#include "combat/NavMeshRuntimeBaker.h"

platform::Task<void> NavMeshRuntimeBaker::Bake() {
  co_return;
}
