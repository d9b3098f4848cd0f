#include "combat/EnemiesController.h"

void EnemiesController::SetPlayerCarTransform(const platform::Ref<platform::SceneObject>& car) {
  _playerCar = car;
}

void EnemiesController::OnSwitch() {}

void EnemiesController::Pause(bool paused) {
  _paused = paused;
}
