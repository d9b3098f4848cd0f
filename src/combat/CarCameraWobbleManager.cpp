/*
 * Leaving the ground stores the time, and touching it again compares that time with the present
 * and turns the falling speed into a camera impulse. Only objects tagged as floor or gate count at
 * either end. Awake fetches the two components that a landing needs; without them it plays
 * nothing.
 */
#include "combat/CarCameraWobbleManager.h"

#include <algorithm>

#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision.h"

namespace {

bool IsGround(const platform::physics::Collision& collision) {
  const auto object = collision.Object();
  return object && (object->CompareTag(CarCameraWobbleManager::WORLD_FLOOR_TAG) ||
                    object->CompareTag(CarCameraWobbleManager::GATE_TAG));
}

}  // namespace

void CarCameraWobbleManager::Awake() {
  _rigidbody = GetComponent<platform::physics::Rigidbody>();
  impulseSource = GetComponent<platform::camerarig::ImpulseSource>();
  if (!_rigidbody || !impulseSource)
    platform::LogError("CarCameraWobbleManager : needs a rigid body and an impulse source on its object");
}

void CarCameraWobbleManager::OnCollisionExit(const platform::physics::Collision& collision) {
  if (IsGround(collision)) _takeOffTime = static_cast<float>(platform::CurrentTime().TimeSinceStart());
}

void CarCameraWobbleManager::OnCollisionEnter(const platform::physics::Collision& collision) {
  if (!IsGround(collision) || !_rigidbody || !impulseSource) return;
  if (!(static_cast<float>(platform::CurrentTime().TimeSinceStart()) - _takeOffTime > durationMinimum)) return;
  // Falling is negative y, so the sign is turned. With the default factors, a fall at 10 units per
  // second gives a shake of 0.5 seconds and a strength of 1.
  const float fall = -_rigidbody->Velocity().y;
  platform::camerarig::ImpulseDefinition definition = impulseSource->Definition();
  definition.impulseDuration = timeFactor * fall;
  // A touch without falling speed has no shake to play.
  if (!(definition.impulseDuration > 0)) return;
  // The decay may not outlast the shake itself, which a soft landing makes very short.
  definition.decayTime = std::min(definition.decayTime, definition.impulseDuration);
  impulseSource->SetDefinition(definition);
  _impulseVelocity.y = velocityFactor * fall;
  impulseSource->GenerateImpulse(_impulseVelocity);
}
