#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"

// A button's press feedback: moves and scales a rectangle to a pressed or unusable pose and back to the
// pose it had on its first frame. Its operations are bound to button events in the scene.
class ImageScaleChanger : public platform::Component {
 public:
  platform::Ref<platform::ui::RectTransform> rt;
  float scaleWhenPressed = 1;
  float scaleWhenUnusable = 1;
  platform::Vector3 posWhenPressed;
  platform::Vector3 posWhenUnusable;
  float scaleChangeDurationInSeconds = 0;

  void ChangeScalePressed();
  void ChangeScaleUnusable();
  void RestoreScale();

  void Start() override;

 private:
  platform::Routine Change(platform::Vector3 scale, platform::Vector3 position);

  platform::Vector3 _scalePressed = platform::Vector3::One();
  platform::Vector3 _scaleUnusable = platform::Vector3::One();
  platform::Vector3 _scaleBase = platform::Vector3::One();
  platform::Vector3 _posBase;
};
