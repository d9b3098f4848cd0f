#include "run/InGameUIController.h"

#include "app/common/StringExtensionMethods.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "run/Coins.h"
#include "run/ProfileIconManager.h"
#include "run/ShootButton2.h"
#include "run/SwitchButton.h"

void InGameUIController::Awake() {
  // The buttons live under this HUD's object, so they never outlast the controller.
  if (_switchButton) _switchButton->OnButtonClickedEvent.Subscribe([this] { OnSwitchButtonClickedEvent.Invoke(); });
  if (_shootButton)
    _shootButton->OnButtonStateChangedEvent.Subscribe(
        [this](bool pressed) { OnShootButtonStateChangedEvent.Invoke(pressed); });
  if (_pauseButton) _pauseButton->onClick.AddListener([this] { OnPauseButtonClickedEvent.Invoke(); });
}

void InGameUIController::StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode, bool resetCoinsAndScore) {
  if (_interactiveCanvas) _interactiveCanvas->SetActive(true);
  if (_nonInteractiveCanvases) _nonInteractiveCanvases->SetActive(true);
  ShowShootButton(!isLocalPlayerDriver);
  if (_switchButton) _switchButton->ResetButton(isLocalPlayerDriver);
  if (_profileIconManager) _profileIconManager->Init();
  (void)inTutorialMode;
  if (resetCoinsAndScore) ResetScoreAndCoinsDisplay();
}

void InGameUIController::OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode) {
  StartGameplay(isLocalPlayerDriver, inTutorialMode, false);
}

void InGameUIController::Hide() {
  if (_interactiveCanvas) _interactiveCanvas->SetActive(false);
  if (_nonInteractiveCanvases) _nonInteractiveCanvases->SetActive(false);
}

void InGameUIController::ShowShootButton(bool value) {
  if (_shootButton) _shootButton->GetSceneObject().SetActive(value);
}

void InGameUIController::LockInteractableUI(bool locked) {
  if (_interactiveCanvasGroup) _interactiveCanvasGroup->interactable = !locked;
  if (_shootButton) _shootButton->SetEnabled(!locked);
}

void InGameUIController::OnCoinPickedUp(int newValue) {
  if (_coinsDisplay) _coinsDisplay->OnCoinPickedUp(newValue);
}

void InGameUIController::OnScoreChanged(int newScore) {
  if (_scoreText) _scoreText->SetText(StringExtensionMethods::FormatWithSpaceSeparators(newScore));
}

void InGameUIController::ResetScoreAndCoinsDisplay() {
  OnCoinPickedUp(0);
  if (_scoreText) _scoreText->SetText("0");
}

void InGameUIController::UpdateProfileIcons(bool damaged) {
  if (_profileIconManager) _profileIconManager->SetProfileHealthIcons(damaged);
}

void InGameUIController::SetSwitchButtonToIdle(bool isLocalPlayerDriver) {
  if (_switchButton) _switchButton->SetToIdle(isLocalPlayerDriver);
}

void InGameUIController::SetSwitchButtonToRequest(bool isLocalPlayerDriver) {
  if (_switchButton) _switchButton->SetToRequest(isLocalPlayerDriver);
}

void InGameUIController::SetSwitchButtonToSwitching() {
  if (_switchButton) _switchButton->SetToSwitching();
}

void InGameUIController::SetSwitchButtonToHinting() {
  if (_switchButton) _switchButton->SetToHintingToSwitchTransition();
}
