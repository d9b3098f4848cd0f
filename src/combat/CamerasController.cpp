/*
 * Switches the main camera object on and off with the game, and selects a role's view by enabling
 * one of two cameras and disabling the other.
 */
#include "combat/CamerasController.h"

#include "combat/SwitchCameraManager.h"

void CamerasController::OnStartGame() {
  _mainCamera->SetActive(true);
}

void CamerasController::OnStopGame() {
  _mainCamera->SetActive(false);
}

void CamerasController::SetCameraAsDriver() {
  _driverCamera->SetEnabled(true);
  _shooterCamera->SetEnabled(false);
}

void CamerasController::SetCameraAsShooter() {
  _driverCamera->SetEnabled(false);
  _shooterCamera->SetEnabled(true);
}

// Starts the transition only; which role camera is enabled does not change here.
void CamerasController::OnSwitch() {
  _switchCameraManager->TriggerSwitchTransitionAnimation();
}
