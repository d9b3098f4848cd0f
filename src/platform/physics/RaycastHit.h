/*
 * Carries what a ray test found: the collider struck, the point and normal there, and the distance
 * along the ray.
 */
#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace platform::physics {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;

  // The hit collider's object.
  Ref<SceneObject> Object() const;
};

}  // namespace platform::physics
