#include "run/InGameUIController.h"

void InGameUIController::StartGameplay(bool, bool, bool) {
  _shown = true;
}

void InGameUIController::OnPlayerJoin(bool, bool) {
  _shown = true;
}

void InGameUIController::LockInteractableUI(bool locked) {
  _locked = locked;
}

void InGameUIController::Hide() {
  _shown = false;
}
