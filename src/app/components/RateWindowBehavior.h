#pragma once

#include "platform/engine/Component.h"

// The rating window: as wide as the screen, it prepares the review back end each time it shows and
// rates the app from its button.
class RateWindowBehavior : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Rate();
};
