/*
 * Computes the world bounds, nearest point and ray hit of a turned and scaled box. The methods
 * share one recipe: half sizes from the absolute world scale, and the centre taken through the
 * transform. The two queries then move their input into a frame that has the box's centre and
 * rotation but keeps world lengths, where the box is axis-aligned, and turn the answer back.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace platform::physics {
namespace {

// Drops the signs, so that a mirrored object (scale -2, size 1) still has a half size of 1, and so
// that the axis contributions in GetBounds add up instead of cancelling.
Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Bounds BoxCollider::GetBounds() const {
  const Transform& transform = GetTransform();
  Vector3 half = Vector3::Scale(Abs(transform.LossyScale()), size) * 0.5f;
  Quaternion rotation = transform.Rotation();
  // Each box axis adds its absolute reach along the world axes. With half sizes of 1 and a turn of
  // 45 degrees about the up axis, x and z each get 0.707 + 0.707 = 1.414 while y stays 1.
  Vector3 right = Abs(rotation * Vector3::Right()) * half.x;
  Vector3 up = Abs(rotation * Vector3::Up()) * half.y;
  Vector3 forward = Abs(rotation * Vector3::Forward()) * half.z;
  return {transform.TransformPoint(center), right + up + forward};
}

Vector3 BoxCollider::ClosestPoint(Vector3 position) const {
  const Transform& transform = GetTransform();
  Quaternion rotation = transform.Rotation();
  Vector3 half = Vector3::Scale(Abs(transform.LossyScale()), size) * 0.5f;
  Vector3 worldCenter = transform.TransformPoint(center);
  Vector3 local = rotation.Inverse() * (position - worldCenter);
  Bounds box{{0, 0, 0}, half};
  return worldCenter + rotation * box.ClosestPoint(local);
}

std::optional<RaycastHit> BoxCollider::RaycastShape(const Ray& ray, float maxDistance) const {
  const Transform& transform = GetTransform();
  Quaternion rotation = transform.Rotation();
  Vector3 half = Vector3::Scale(Abs(transform.LossyScale()), size) * 0.5f;
  Vector3 worldCenter = transform.TransformPoint(center);
  // Slab test in the box's own frame.
  Vector3 origin = rotation.Inverse() * (ray.origin - worldCenter);
  Vector3 direction = rotation.Inverse() * ray.direction;
  // The interval starts as the whole line, and each axis cuts it down to the stretch between its
  // two faces. The line meets the box only if something is left after all three.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0;
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float h[3] = {half.x, half.y, half.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces would divide by nearly zero. It lies between them along its
    // whole length or misses the box.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;
      continue;
    }
    float t0 = (-h[axis] - o[axis]) / d[axis];
    float t1 = (h[axis] - o[axis]) / d[axis];
    // t0 starts as the crossing of the negative face, whose normal points to minus. With o = 5, d
    // = -1 and h = 1, t0 is 6 and t1 is 4, so they swap: the ray enters at 4 through the positive
    // face.
    float sign = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    // The strict comparison leaves the normal with the earlier axis when a ray enters exactly on
    // an edge.
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
      enterSign = sign;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return std::nullopt;
  }
  if (exit < 0) return std::nullopt;
  // A ray starting inside hits nothing, as the engine's ray casts do.
  if (enter < 0) return std::nullopt;
  if (enter > maxDistance) return std::nullopt;
  Vector3 localNormal;
  // An axis has been set by now: enter is no longer minus infinity, so some axis raised it.
  if (enterAxis == 0) localNormal = {enterSign, 0, 0};
  if (enterAxis == 1) localNormal = {0, enterSign, 0};
  if (enterAxis == 2) localNormal = {0, 0, enterSign};
  RaycastHit hit;
  hit.collider = Ref<Collider>::FromThis(const_cast<BoxCollider*>(this));
  // enter counts lengths of ray.direction, so it is a world distance when that vector has unit
  // length.
  hit.distance = enter;
  hit.point = ray.GetPoint(enter);
  hit.normal = rotation * localNormal;
  return hit;
}

}  // namespace platform::physics
