/*
 * Turns a position in path units into a world point by linear interpolation between neighbouring
 * waypoints.
 */
#include "platform/camerarig/WaypointPath.h"

#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace platform::camerarig {

float WaypointPath::PathLength() const {
  // Without the empty check, the unsigned size minus 1 would wrap to a huge length.
  return waypoints.empty() ? 0.0f : static_cast<float>(waypoints.size() - 1);
}

float WaypointPath::ClampPosition(float position) const {
  // Infinity gives the start of the path too, not its end.
  return std::isfinite(position) ? math::Clamp(position, 0.0f, PathLength()) : 0.0f;
}

Vector3 WaypointPath::EvaluatePosition(float position) const {
  const Transform& transform = GetTransform();
  if (waypoints.empty()) return transform.Position();
  float held = ClampPosition(position);
  auto index = static_cast<std::size_t>(std::floor(held));
  // The last waypoint, or a lone one, has no successor to interpolate towards.
  if (index + 1 >= waypoints.size()) return transform.TransformPoint(waypoints.back());
  float along = held - static_cast<float>(index);
  // Position 1.25 gives index 1 and 0.25 along, a quarter of the way from waypoint 1 to 2.
  Vector3 local = waypoints[index] + (waypoints[index + 1] - waypoints[index]) * along;
  return transform.TransformPoint(local);
}

}  // namespace platform::camerarig
