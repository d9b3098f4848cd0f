#include "run/InGameUIController.h"

#include "platform/ui/Button.h"

void InGameUIController::StartGameplay(bool, bool, bool) {
  _shown = true;
  ShowShootButton(true);
}

void InGameUIController::OnPlayerJoin(bool, bool) {
  _shown = true;
  ShowShootButton(true);
}

void InGameUIController::LockInteractableUI(bool locked) {
  _locked = locked;
  if (_shootButton) _shootButton->SetInteractable(!locked);
}

void InGameUIController::Hide() {
  _shown = false;
  ShowShootButton(false);
}

void InGameUIController::ShowShootButton(bool shown) {
  if (_shootButton) _shootButton->GetSceneObject().SetActive(shown);
}

void InGameUIController::Update() {
  const bool pressed = _shootButton && _shootButton->IsPressed();
  if (pressed == _shootButtonPressed) return;
  _shootButtonPressed = pressed;
  OnShootButtonStateChangedEvent.Invoke(pressed);
}
