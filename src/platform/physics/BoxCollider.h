#pragma once

#include "platform/physics/Collider.h"

namespace platform::physics {

// A box in the object's space (turned and scaled with it).
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  Bounds GetBounds() const override;
  Vector3 ClosestPoint(Vector3 position) const override;

 protected:
  std::optional<RaycastHit> RaycastShape(const Ray& ray, float maxDistance) const override;
};

}  // namespace platform::physics
