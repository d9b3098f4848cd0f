#pragma once

#include <vector>

#include "app/ui/ColorPickerData.h"
#include "platform/engine/Component.h"

// Shows the sprite of the chosen player's colour: the local player's, or the mate's.
class SpriteColorPicker : public platform::Component {
 public:
  bool isASpriteRenderer = false;
  std::vector<SpriteColorData> sprites;
  bool mateVersion = false;

  void OnEnable() override;
  void Start() override;
  void SetSprite();
};
