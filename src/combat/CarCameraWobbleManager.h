#pragma once

#include "platform/camerarig/ImpulseSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "platform/physics/Rigidbody.h"

// A shake when the car lands on the floor or a gate after more than a moment in the air: the harder the
// landing, the longer and stronger. Uses the rigid body and the impulse source of its own object.
class CarCameraWobbleManager : public platform::Component {
 public:
  static constexpr const char* WORLD_FLOOR_TAG = "World Floor";
  static constexpr const char* GATE_TAG = "Gate";

  // Editor values.
  float durationMinimum = 0.3f;  // seconds in the air below which a landing does not shake
  float velocityFactor = 0.1f;   // shake strength per unit of falling speed
  float timeFactor = 0.05f;      // shake seconds per unit of falling speed

  void Awake() override;
  void OnCollisionEnter(const platform::physics::Collision& collision) override;
  void OnCollisionExit(const platform::physics::Collision& collision) override;

 private:
  platform::Ref<platform::camerarig::ImpulseSource> impulseSource;
  platform::Ref<platform::physics::Rigidbody> _rigidbody;
  float _takeOffTime = 0;  // seconds of game time
  platform::Vector3 _impulseVelocity;
};
