#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace platform::physics {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vector3 point;   // world, on the surface the two shapes first met at
  Vector3 normal;  // unit, pointing from the other collider toward the receiver
};

// A contact between two solid colliders, as one side sees it.
struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body; empty when it has none
  // The first contact point on enter; empty on exit.
  std::vector<ContactPoint> contacts;

  // The other collider's object.
  Ref<SceneObject> Object() const;
};

}  // namespace platform::physics
