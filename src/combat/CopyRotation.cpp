/*
 * Copies the turret's rotation onto this object each frame, and keeps the last woken instance and
 * its waking height in per-device statics. With no turret at its start, the component switches
 * itself off.
 */
#include "combat/CopyRotation.h"

#include "combat/FPSController.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Transform.h"

namespace {

struct CopyRotationStatics {
  platform::Ref<CopyRotation> instance;
  float initialY = 1;
};

platform::DeviceLocal<CopyRotationStatics> statics;

}  // namespace

platform::Ref<CopyRotation> CopyRotation::instance() {
  return statics->instance;
}

float CopyRotation::initialY() {
  return statics->initialY;
}

void CopyRotation::Awake() {
  statics->instance = platform::Ref<CopyRotation>::FromThis(this);
  // Stored apart from the reference, so the height can still be read once the object is gone.
  statics->initialY = GetTransform().Position().y;
}

void CopyRotation::Start() {
  if (!FPSController::instance()) SetEnabled(false);
}

void CopyRotation::Update() {
  if (auto turret = FPSController::instance()) GetTransform().SetRotation(turret->GetTransform().Rotation());
}
