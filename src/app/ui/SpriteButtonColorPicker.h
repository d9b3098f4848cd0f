#pragma once

#include <vector>

#include "app/ui/ColorPickerData.h"
#include "app/ui/ISpriteSetter.h"
#include "platform/engine/Component.h"

// A button's sprites in the local player's colour: its image the normal one, its pressed state the other.
class SpriteButtonColorPicker : public platform::Component, public ISpriteSetter {
 public:
  std::vector<SpriteButtonData> spriteData;

  void OnEnable() override;
  void Start() override;
  void SetSprite() override;
};
