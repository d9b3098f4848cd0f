#include "combat/FPSController.h"

#include "combat/AutomaticRifle.h"

void FPSController::StartGameplay(const platform::Ref<AutomaticRifle>& rifle) {
  _automaticRifle = rifle;
}

void FPSController::Pause(bool paused) {
  _paused = paused;
}

void FPSController::StopShooting() {}

void FPSController::RequestOwnerShip() {}
