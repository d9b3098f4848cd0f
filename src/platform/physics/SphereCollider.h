#pragma once

#include "platform/physics/Collider.h"

namespace platform::physics {

// A sphere in the object's space; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;

  float WorldRadius() const;
  Bounds GetBounds() const override;
  Vector3 ClosestPoint(Vector3 position) const override;

 protected:
  std::optional<RaycastHit> RaycastShape(const Ray& ray, float maxDistance) const override;
};

}  // namespace platform::physics
