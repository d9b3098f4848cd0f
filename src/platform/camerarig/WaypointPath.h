#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace platform::camerarig {

// Straight segments through waypoints given in the path object's space. Positions are in path
// units: waypoint i sits at i, so the path is waypoints − 1 long.
class WaypointPath : public Component {
 public:
  std::vector<Vector3> waypoints;

  // waypoints − 1; 0 without waypoints.
  float PathLength() const;
  // The position held to [0, PathLength()]; 0 when not finite.
  float ClampPosition(float position) const;
  // The world point at a position (held at both ends); the path object's own position without waypoints.
  Vector3 EvaluatePosition(float position) const;
};

}  // namespace platform::camerarig
