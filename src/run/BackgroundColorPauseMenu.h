#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

// The pause screen's background in the local player's colour.
class BackgroundColorPauseMenu : public platform::Component {
 public:
  platform::Color backgroundBlue;
  platform::Color backgroundPink;

  void Start() override;
};
