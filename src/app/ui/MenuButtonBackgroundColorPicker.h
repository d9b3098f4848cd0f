#pragma once

#include <vector>

#include "app/ui/ColorPickerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

// A menu button's background in the local player's colour, normal or pressed.
class MenuButtonBackgroundColorPicker : public platform::Component {
 public:
  std::vector<BackgroundSpriteData> spriteData;

  void Awake() override;
  void SetSprite(bool selected);

 private:
  platform::Ref<platform::ui::Image> _background;
};
