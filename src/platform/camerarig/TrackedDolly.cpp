/*
 * Stores a path and a clamped position for VirtualCamera::UpdatePose to read; it moves nothing
 * itself.
 */
#include "platform/camerarig/TrackedDolly.h"

namespace platform::camerarig {

void TrackedDolly::SetPath(const Ref<WaypointPath>& path) {
  path_ = path;
  // Clamps again for the new path: position 5 becomes 2 on three waypoints.
  SetPathPosition(position_);
}

void TrackedDolly::SetPathPosition(float position) {
  position_ = path_ ? path_->ClampPosition(position) : 0.0f;
}

}  // namespace platform::camerarig
