#pragma once

#include "platform/camerarig/WaypointPath.h"
#include "platform/engine/Component.h"

namespace platform::camerarig {

// Moves its object along a path: each Update advances the position by speed × scaled frame
// time, held to the path's ends, and places the object there.
class DollyCart : public Component {
 public:
  Ref<WaypointPath> path;
  // Path units per second; negative runs back.
  float speed = 0;

  float Position() const { return position_; }
  // Held to the path (0 without a path or waypoints); moves the object at once.
  void SetPosition(float position);

  void Update() override;

 private:
  float position_ = 0;
};

}  // namespace platform::camerarig
