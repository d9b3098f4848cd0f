#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"

namespace platform::camerarig {

// A camera pose the brain can show: it keeps its offset to a follow target, faces a look-at
// target, and rides a tracked dolly when its object has one.
class VirtualCamera : public Component {
 public:
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }

  // Follows the target from now on, keeping the current world offset to it; empty stops following.
  void SetFollow(const Ref<SceneObject>& target);
  const Ref<SceneObject>& Follow() const { return follow_; }
  // Turns to face the target on each update; empty keeps the current rotation.
  void SetLookAt(const Ref<SceneObject>& target) { lookAt_ = target; }
  const Ref<SceneObject>& LookAt() const { return lookAt_; }

  // Vertical field of view in degrees. Throws std::invalid_argument outside (0, 180).
  void SetFieldOfView(float degrees);
  float FieldOfView() const { return fieldOfView_; }

  // Whether the brain shows this camera now.
  bool IsLive() const { return live_; }
  // The summed shake of the impulses its listener hears now; zero without an enabled listener.
  Vector3 ShakeOffset() const;

  // Places the object by its dolly track or follow target, then turns it to its look-at target.
  void UpdatePose();
  void OnEnable() override;

 private:
  friend class CameraBrain;

  int priority_ = 10;
  float fieldOfView_ = 60;
  Ref<SceneObject> follow_;
  Vector3 followOffset_;
  Ref<SceneObject> lookAt_;
  bool live_ = false;
  std::uint64_t enableStamp_ = 0;  // later enabled, larger: the brain's tie rule
};

}  // namespace platform::camerarig
