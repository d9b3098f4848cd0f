#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"

// A button's press feedback: fades the image on its object to a pressed or unusable opacity and back.
// Its operations are bound to button events in the scene.
class ImageOpacityChanger : public platform::Component {
 public:
  float pressedOpacity = 1;   // 0..1
  float unusableOpacity = 1;  // 0..1
  float opacityChangeDurationInSeconds = 0;

  void ChangeOpacityPressed();
  void ChangeOpacityUnusable();
  void RestoreOpacity();

  // Throws std::runtime_error when its object has no image.
  void Start() override;

 private:
  platform::Routine Fade(platform::Color target);

  platform::Color _pressedOpacityColor = platform::Color::White();
  platform::Color _unusableOpacityColor = platform::Color::White();
  platform::Ref<platform::ui::Image> _image;
};
