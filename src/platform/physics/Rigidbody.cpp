/*
 * Enters the body into the current physics world when it awakes.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform::physics {

void Rigidbody::Awake() {
  PhysicsWorld::Current().Add(*this);
}

}  // namespace platform::physics
