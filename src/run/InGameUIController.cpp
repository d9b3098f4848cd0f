#include "run/InGameUIController.h"

#include "platform/ui/Button.h"

void InGameUIController::Start() {
  // The button lives under this HUD's object, so it never outlasts the controller.
  if (_switchButton) _switchButton->onClick.AddListener([this] { OnSwitchButtonClickedEvent.Invoke(); });
}

void InGameUIController::StartGameplay(bool isLocalPlayerDriver, bool, bool) {
  ShowHud(true);
  SetSwitchButtonToIdle(isLocalPlayerDriver);
}

void InGameUIController::OnPlayerJoin(bool isLocalPlayerDriver, bool) {
  ShowHud(true);
  SetSwitchButtonToIdle(isLocalPlayerDriver);
}

void InGameUIController::LockInteractableUI(bool locked) {
  _locked = locked;
  if (_shootButton) _shootButton->SetInteractable(!locked);
  UpdateSwitchButton();
}

void InGameUIController::Hide() {
  ShowHud(false);
}

void InGameUIController::ShowHud(bool shown) {
  _shown = shown;
  ShowShootButton(shown);
  if (_switchButton) _switchButton->GetSceneObject().SetActive(shown);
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

void InGameUIController::SetSwitchButtonToIdle(bool isLocalPlayerDriver) {
  _switchButtonState = SwitchStateEnum::Idle;
  _switchButtonForDriver = isLocalPlayerDriver;
  UpdateSwitchButton();
}

void InGameUIController::SetSwitchButtonToRequest(bool isLocalPlayerDriver) {
  _switchButtonState = SwitchStateEnum::SwitchRequest;
  _switchButtonForDriver = isLocalPlayerDriver;
  UpdateSwitchButton();
}

void InGameUIController::SetSwitchButtonToSwitching() {
  _switchButtonState = SwitchStateEnum::Switching;
  UpdateSwitchButton();
}

void InGameUIController::UpdateSwitchButton() {
  if (!_switchButton) return;
  const bool pressable = _switchButtonState == SwitchStateEnum::SwitchRequest ||
                         (_switchButtonState == SwitchStateEnum::Idle && !_switchButtonForDriver);
  _switchButton->SetInteractable(!_locked && pressable);
}
