#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class AutomaticRifle;

// The turret aim of the shooter's device.
class FPSController : public platform::Component {
 public:
  platform::Ref<AutomaticRifle> _automaticRifle;

  // Binds the rifle to aim with.
  void StartGameplay(const platform::Ref<AutomaticRifle>& rifle);
  void Pause(bool paused);
  void StopShooting();
  // The shooter owns the turret.
  void RequestOwnerShip();

  bool Paused() const { return _paused; }

 private:
  bool _paused = true;
};
