#include "run/InGameUIController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void InGameUIController::Start() {
  // The buttons live under this HUD's object, so they never outlast the controller.
  if (_switchButton) _switchButton->onClick.AddListener([this] { OnSwitchButtonClickedEvent.Invoke(); });
  if (_pauseButton) _pauseButton->onClick.AddListener([this] { OnPauseButtonClickedEvent.Invoke(); });
}

void InGameUIController::StartGameplay(bool isLocalPlayerDriver, bool, bool resetCoinsAndScore) {
  ShowHud(true);
  SetSwitchButtonToIdle(isLocalPlayerDriver);
  if (resetCoinsAndScore) {
    OnScoreChanged(0);
    OnCoinPickedUp(0);
  }
}

void InGameUIController::OnPlayerJoin(bool isLocalPlayerDriver, bool) {
  ShowHud(true);
  SetSwitchButtonToIdle(isLocalPlayerDriver);
}

void InGameUIController::LockInteractableUI(bool locked) {
  _locked = locked;
  if (_shootButton) _shootButton->SetInteractable(!locked);
  if (_pauseButton) _pauseButton->SetInteractable(!locked);
  UpdateSwitchButton();
}

void InGameUIController::Hide() {
  ShowHud(false);
}

void InGameUIController::ShowHud(bool shown) {
  _shown = shown;
  ShowShootButton(shown);
  if (_switchButton) _switchButton->GetSceneObject().SetActive(shown);
  if (_pauseButton) _pauseButton->GetSceneObject().SetActive(shown);
  if (_scoreText) _scoreText->GetSceneObject().SetActive(shown);
  if (_coinsText) _coinsText->GetSceneObject().SetActive(shown);
  if (_nonInteractiveCanvases) _nonInteractiveCanvases->SetActive(shown);
}

void InGameUIController::OnScoreChanged(int score) {
  if (_scoreText) _scoreText->SetText(std::to_string(score));
}

void InGameUIController::OnCoinPickedUp(int coins) {
  if (_coinsText) _coinsText->SetText(std::to_string(coins));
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
  _switchButtonHinting = false;
  _switchButtonState = SwitchStateEnum::Idle;
  _switchButtonForDriver = isLocalPlayerDriver;
  UpdateSwitchButton();
}

void InGameUIController::SetSwitchButtonToRequest(bool isLocalPlayerDriver) {
  _switchButtonHinting = false;
  _switchButtonState = SwitchStateEnum::SwitchRequest;
  _switchButtonForDriver = isLocalPlayerDriver;
  UpdateSwitchButton();
}

void InGameUIController::SetSwitchButtonToSwitching() {
  _switchButtonHinting = false;
  _switchButtonState = SwitchStateEnum::Switching;
  UpdateSwitchButton();
}

void InGameUIController::SetSwitchButtonToHinting() {
  _switchButtonHinting = true;
}

void InGameUIController::UpdateSwitchButton() {
  if (!_switchButton) return;
  const bool pressable = _switchButtonState == SwitchStateEnum::SwitchRequest ||
                         (_switchButtonState == SwitchStateEnum::Idle && !_switchButtonForDriver);
  _switchButton->SetInteractable(!_locked && pressable);
}

// Tutorial coaching, least forms.

void InGameUIController::ShowTutoDriverGetReady(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::ShowTutoShooterGetReady(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::ShowTutoDriverTiltIncentive() {}

void InGameUIController::ShowTutoDriverTiltSuccess(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::ShowTutoDriverAcceptSwitchIncentive() {}

void InGameUIController::ShowTutoShooterAimIncentive() {}

void InGameUIController::ShowTutoShooterAimSuccess(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::ShowTutoShooterShootIncentive() {}

void InGameUIController::ShowTutoShooterShootSuccess(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::ShowTutoShooterKillRobotsIncentive() {}

void InGameUIController::ShowTutoShooterKillRobotsSuccess(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::ShowTutoShooterAskSwitchIncentive() {}

void InGameUIController::ShowTutoSwitchSuccess(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::ShowTutoEndReady(std::function<void()> onAnimationComplete) {
  onAnimationComplete();
}

void InGameUIController::HideTutorialAnimations() {}
