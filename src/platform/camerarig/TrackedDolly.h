#pragma once

#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/Component.h"

namespace platform::camerarig {

// The body of a virtual camera on its object: the camera stands on the path at the path position.
class TrackedDolly : public Component {
 public:
  const Ref<WaypointPath>& Path() const { return path_; }
  void SetPath(const Ref<WaypointPath>& path);
  // In path units, held to the path (0 without a path or waypoints).
  float PathPosition() const { return position_; }
  void SetPathPosition(float position);

 private:
  Ref<WaypointPath> path_;
  float position_ = 0;
};

}  // namespace platform::camerarig
