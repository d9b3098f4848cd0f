/*
 * Registers a collider with the current device's PhysicsWorld when it awakes.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

void Collider::Awake() {
  PhysicsWorld::Current().Add(*this);
}

}  // namespace platform::physics
