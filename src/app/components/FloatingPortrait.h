#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

// A portrait that always faces the way the camera looks, set after the other per-frame updates.
class FloatingPortrait : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> cameraTransform;

  void LateUpdate() override;
};
