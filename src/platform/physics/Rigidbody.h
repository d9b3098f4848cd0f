#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform::physics {

// A body carrying the colliders on its object and its children. A kinematic body moves only by its
// transform; a moving one advances each physics step by its velocity and angular velocity, swept so
// it cannot pass through a collider within a step. No gravity and no collision response.
class Rigidbody : public Component {
 public:
  bool isKinematic = false;

  // World units per second.
  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
  // Radians per second about the axis the vector points along.
  Vector3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 angularVelocity) { angularVelocity_ = angularVelocity; }

  void Awake() override;

 private:
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace platform::physics
