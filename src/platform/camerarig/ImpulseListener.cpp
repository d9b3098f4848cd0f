/*
 * Passes on the sum kept by the device's ImpulseManager; the listener holds no state itself.
 */
#include "platform/camerarig/ImpulseListener.h"

#include "platform/camerarig/ImpulseManager.h"

namespace platform::camerarig {

Vector3 ImpulseListener::Offset() const {
  return ImpulseManager::Current().OffsetNow();
}

}  // namespace platform::camerarig
