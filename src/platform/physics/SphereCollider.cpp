/*
 * Places a sphere given in object space into the world and answers bounds, closest-point and ray
 * queries there, reading the transform anew on each call.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace platform::physics {

float SphereCollider::WorldRadius() const {
  Vector3 scale = GetTransform().LossyScale();
  // Radius 0.5 under scale (1, -3, 2) gives 1.5; fabs lets a mirrored axis count by its size.
  return radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

Bounds SphereCollider::GetBounds() const {
  float r = WorldRadius();
  return {GetTransform().TransformPoint(center), {r, r, r}};
}

Vector3 SphereCollider::ClosestPoint(Vector3 position) const {
  Vector3 worldCenter = GetTransform().TransformPoint(center);
  Vector3 offset = position - worldCenter;
  float r = WorldRadius();
  if (offset.SqrMagnitude() <= r * r) return position;
  return worldCenter + offset.Normalized() * r;
}

std::optional<RaycastHit> SphereCollider::RaycastShape(const Ray& ray, float maxDistance) const {
  Vector3 worldCenter = GetTransform().TransformPoint(center);
  float r = WorldRadius();
  Vector3 toOrigin = ray.origin - worldCenter;
  float b = Vector3::Dot(toOrigin, ray.direction);
  float c = toOrigin.SqrMagnitude() - r * r;
  // Starting inside hits nothing, as for boxes.
  if (c <= 0) return std::nullopt;
  // Solves t * t + 2 * b * t + c = 0, which holds only for a ray direction of unit length. From 5
  // units before the centre of a unit sphere, b = -5 and c = 24, so the discriminant is 1 and t =
  // 4. A negative t means the sphere lies behind the origin.
  float discriminant = b * b - c;
  if (discriminant < 0) return std::nullopt;
  float t = -b - std::sqrt(discriminant);
  if (t < 0 || t > maxDistance) return std::nullopt;
  RaycastHit hit;
  hit.collider = Ref<Collider>::FromThis(const_cast<SphereCollider*>(this));
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = (hit.point - worldCenter).Normalized();
  return hit;
}

}  // namespace platform::physics
