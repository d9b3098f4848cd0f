#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// The enemies of the live run.
class EnemiesController : public platform::Component {
 public:
  bool _isLocalPlayerShooter = false;
  bool _noEnemiesCheat = false;
  bool _oneByOneEnemiesCheat = false;

  // Stores the car that the enemies chase.
  void SetPlayerCarTransform(const platform::Ref<platform::SceneObject>& car);
  // A device whose player now shoots takes over the enemies.
  void OnSwitch();
  void Pause(bool paused);

  const platform::Ref<platform::SceneObject>& PlayerCar() const { return _playerCar; }
  bool Paused() const { return _paused; }

 private:
  platform::Ref<platform::SceneObject> _playerCar;
  bool _paused = true;
};
