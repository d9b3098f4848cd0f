#pragma once

#include <limits>

#include "platform/camerarig/CameraBrain.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Updates the camera brain on its object by hand, once a frame after every other update, so the camera
// shows where everything ended the frame. The brain is set to manual update in the scene.
class CameraUpdater : public platform::Component {
 public:
  void Awake() override;
  // With the brain, after every other component's LateUpdate.
  int ExecutionOrder() const override { return std::numeric_limits<int>::max(); }
  void LateUpdate() override;

 private:
  platform::Ref<platform::camerarig::CameraBrain> _brain;
};
