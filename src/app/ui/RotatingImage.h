#pragma once

#include "platform/engine/Component.h"

// A spinner: turns about its own z axis on scaled time.
class RotatingImage : public platform::Component {
 public:
  float _rotationSpeed = 0;  // degrees per second

  void Update() override;
};
