#pragma once

#include <vector>

#include "app/common/PlayerColor.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

struct UiColorItemData {
  PlayerColor playerColor = PlayerColor::Blue;
  platform::Color color;
};

// Colours one part of an on/off switch in the local player's colour.
class UiToggleColors : public platform::Component {
 public:
  std::vector<UiColorItemData> _colors;
  platform::Ref<platform::ui::Image> _image;

  void SetColors();
};
