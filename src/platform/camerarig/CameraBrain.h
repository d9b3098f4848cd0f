#pragma once

#include <limits>

#include "platform/camerarig/VirtualCamera.h"
#include "platform/engine/Component.h"

namespace platform::camerarig {

// Sits on the main camera's object and gives that camera the live virtual camera's pose (plus
// its shake) and field of view. Cuts between cameras; never blends.
class CameraBrain : public Component {
 public:
  // Whether only UpdateCameras moves the main camera; otherwise it runs after every other LateUpdate.
  bool manualUpdate = false;

  // Picks the live camera (the enabled one of highest priority, the latest enabled on a tie),
  // updates every enabled camera's pose and copies the live one onto the main camera.
  void UpdateCameras();
  // The camera shown since the last update; empty when none is enabled.
  const Ref<VirtualCamera>& LiveCamera() const { return live_; }

  // Last of all components, so targets have moved in their own LateUpdate.
  int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }
  void LateUpdate() override;

 private:
  Ref<VirtualCamera> live_;
};

}  // namespace platform::camerarig
