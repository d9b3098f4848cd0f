#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Material.h"

class PlayerCarMaterialHolder;

// The car's damaged look after a hit and the regeneration sweep when health comes back: one transition per
// material, on real time.
class CarMaterialDamageManager : public platform::Component {
 public:
  // Editor values: real seconds, except regenSweepTransitionDuration, the fraction of a transition after
  // which the sweep and the clean-or-damaged value have reached their end.
  float regenStarsTransitionDuration = 1.2f;
  float regenSweepTransitionDuration = 0.6f;
  float damageTransitionDuration = 0.3f;
  platform::Ref<PlayerCarMaterialHolder> carMaterialHolder;
  platform::Vector2 regenSweepTransitionBounds{0, 1};

  void RegenOrDamageOnMaterial(bool regen);

  void Awake() override;

 private:
  platform::Routine Transition(platform::Ref<platform::render::Material> material, bool regen);

  int _sweepTransition = 0;
  int _starsTransition = 0;
  int _cleanOrDamaged = 0;
};
