#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"

// Swings a sky object along translation and back, each half taking duration seconds of game time.
class MovingSkyProp : public platform::Component {
 public:
  // Editor.
  float duration = 1;  // seconds
  platform::Vector3 translation;

  void Start() override;
  void Update() override;

 private:
  platform::Routine Flip();

  bool _starting = false;
};
