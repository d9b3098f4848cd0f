#pragma once

#include <vector>

#include "app/common/PlayerColor.h"
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

// Colours a sensitivity gauge's bar and handle in the local player's colour.
class SensitivityGaugeColors : public platform::Component {
 public:
  struct SensitivityGaugeColorsData {
    PlayerColor playerColor = PlayerColor::Blue;
    platform::Color barColor;
    platform::Color handleColor;
  };

  platform::Ref<platform::ui::Image> _bar;
  platform::Ref<platform::ui::Image> _handle;
  std::vector<SensitivityGaugeColorsData> _colorsConfig;

  void Init();
};
