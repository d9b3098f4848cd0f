#pragma once

#include <limits>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Ray.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/RaycastHit.h"

namespace platform::physics {

// A shape on a scene object, in the object's layer. Rays hit enabled colliders on active objects;
// contacts are found between such colliders when one of them has a body (see PhysicsWorld).
class Collider : public Component {
 public:
  bool isTrigger = false;

  void Awake() override;

  // The world box around the shape.
  virtual Bounds GetBounds() const = 0;
  // The point of the shape nearest to a world position (the position itself inside).
  virtual Vector3 ClosestPoint(Vector3 position) const = 0;
  // The first hit of the ray within maxDistance, when there is one; a ray starting inside misses.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) const {
    return RaycastShape(ray, maxDistance);
  }

 protected:
  virtual std::optional<RaycastHit> RaycastShape(const Ray& ray, float maxDistance) const = 0;
};

}  // namespace platform::physics
