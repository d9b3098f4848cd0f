#pragma once

#include <vector>

#include "app/ui/ColorPickerData.h"
#include "app/ui/ISpriteSetter.h"
#include "platform/engine/Component.h"

// Gives the tab swapper on its object the local player's colour: pressed sprite when active, normal when not.
class SpriteTabColorPicker : public platform::Component, public ISpriteSetter {
 public:
  std::vector<SpriteButtonData> spriteData;

  void SetSprite() override;
};
