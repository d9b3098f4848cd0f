#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

// The car's damage smoke, one look in the driver's view and another in the shooter's; each may be absent.
class VFXDamageManager : public platform::Component {
 public:
  platform::Ref<platform::render::ParticleSystem> _driverDmgVFX;
  platform::Ref<platform::render::ParticleSystem> _shooterDmgVFX;
  platform::Ref<platform::render::ParticleSystem> _damageTiltDraggingVFX;

  void StartPlay();
  void StopPlay();
  // The smoke follows the new role.
  void OnSwitch();

  bool Playing() const { return _playing; }

  void Awake() override { StopAll(); }

 private:
  void StopAll();

  bool _playing = false;
};
