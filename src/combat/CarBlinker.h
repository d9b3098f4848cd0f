#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

class PlayerCarMaterialHolder;

// The car's blink after a hit: a triangle wave of "_TextureBlink" whose strength falls and whose half-waves
// change length over the blink, then a fade to 0. Runs on real time; blinks started together run side by side.
class CarBlinker : public platform::Component {
 public:
  // Editor values: x the strength at the end of a blink, y at its start; x the half-wave length in seconds
  // at the start, y at the end.
  platform::Vector2 _minMaxBlinkFactor{0.2f, 1.0f};
  platform::Vector2 _minMaxBlinkSpeed{0.08f, 0.2f};
  platform::Ref<PlayerCarMaterialHolder> _carMaterialHolder;

  void Blink(float duration);

  void Awake() override;

 private:
  platform::Routine BlinkMaterials(float duration);

  int _textureBlink = 0;
};
