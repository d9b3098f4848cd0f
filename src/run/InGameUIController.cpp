/*
 * Stands between the run's logic and the widgets of the in-game HUD. Input goes outwards: clicks
 * and presses of the buttons are passed on as the controller's own events. State comes inwards:
 * callers push roles, coins, score, damage and switch states, which are handed to the widgets. The
 * tutorial part plays coaching steps as pairs, an incentive that stays up and a success that ends
 * it and takes the caller's continuation. StartGameplay with the tutorial flag has to come before
 * those steps, because it initialises their animations.
 */
#include "run/InGameUIController.h"

#include <utility>

#include "app/common/StringExtensionMethods.h"
#include "app/common/Utils.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "run/Coins.h"
#include "run/ProfileIconManager.h"
#include "run/ShootButton2.h"
#include "run/SwitchButton.h"
#include "run/coaching/FingerAnimation.h"
#include "run/coaching/HorizontalTextAnimation.h"
#include "run/coaching/NiceAnimation.h"
#include "run/coaching/ShootAnimation.h"
#include "run/coaching/TextIncentiveAnimation.h"
#include "run/coaching/TiltAnimation.h"

namespace {

// Banners are upper-cased in the current culture, coaching texts are not.
std::string Banner(const char* key, const char* fallback) {
  // The flag true asks for the upper-casing; the last argument is the fallback text.
  return Utils::GetTranslationText(key, true, fallback);
}
std::string Coaching(const char* key, const char* fallback) {
  return Utils::GetTranslationText(key, false, fallback);
}

}  // namespace

void InGameUIController::Awake() {
  // The buttons live under this HUD's object, so they never outlast the controller.
  if (_switchButton) _switchButton->OnButtonClickedEvent.Subscribe([this] { OnSwitchButtonClickedEvent.Invoke(); });
  // Both the press and the release are passed on, so a listener can follow how long the button is
  // held.
  if (_shootButton)
    _shootButton->OnButtonStateChangedEvent.Subscribe(
        [this](bool pressed) { OnShootButtonStateChangedEvent.Invoke(pressed); });
  if (_pauseButton) _pauseButton->onClick.AddListener([this] { OnPauseButtonClickedEvent.Invoke(); });
}

// Serves the start of a run and, through OnPlayerJoin, a device entering one already under way.
// Roles and canvases are set in both cases, while coins and score are cleared only on request.
void InGameUIController::StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode, bool resetCoinsAndScore) {
  if (_interactiveCanvas) _interactiveCanvas->SetActive(true);
  if (_nonInteractiveCanvases) _nonInteractiveCanvases->SetActive(true);
  // Only the shooter sees this button. When roles change during a run, ShowShootButton has to be
  // called again, as the switch button setters do not touch it.
  ShowShootButton(!isLocalPlayerDriver);
  if (_switchButton) _switchButton->ResetButton(isLocalPlayerDriver);
  if (_profileIconManager) _profileIconManager->Init();
  if (inTutorialMode) InitTutorialAnimations();
  if (resetCoinsAndScore) ResetScoreAndCoinsDisplay();
}

// Passes false for the reset, so the coins and score on display are not put back to 0 for a run in
// progress.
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

// The lock has two parts, the canvas group and the shoot button's own enabled state, and both
// follow the same flag. Visibility is left alone, so a locked button can still be shown or hidden
// by ShowShootButton.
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

// The coins take the same path as a pickup, with 0 as the new value; the score is written
// directly, without the space formatting.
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

// The container is activated before the animations are initialised. They and the switch button are
// used without a check throughout the tutorial steps, so the scene has to assign them.
void InGameUIController::InitTutorialAnimations() {
  if (_tutorialAnimationsContainer) _tutorialAnimationsContainer->SetActive(true);
  _tutoFingerAnimation->Init();
  _tutoHorizontalTextAnimation->Init();
  _tutoNiceAnimation->Init();
  _tutoShootAnimation->Init();
  _tutoTextIncentiveAnimation->Init();
  _tutoTiltAnimation->Init();
}

void InGameUIController::HideTutorialAnimations() {
  if (_tutorialAnimationsContainer) _tutorialAnimationsContainer->SetActive(false);
}

void InGameUIController::ShowTutoDriverGetReady(std::function<void()> onAnimationComplete) {
  _tutoHorizontalTextAnimation->Animate(Banner("tuto_switch_driver", "Get ready to drive"), false,
                                        std::move(onAnimationComplete), false);
}

void InGameUIController::ShowTutoShooterGetReady(std::function<void()> onAnimationComplete) {
  _tutoHorizontalTextAnimation->Animate(Banner("tuto_switch_shooter", "Get ready to shoot"), false,
                                        std::move(onAnimationComplete), false);
  // The lock holds through the aim, shoot and robot steps until ShowTutoShooterAskSwitchIncentive
  // lifts it.
  _switchButton->SetTutoLock(true);
}

void InGameUIController::ShowTutoDriverTiltIncentive() {
  _tutoTiltAnimation->AnimateCar();
  _tutoTextIncentiveAnimation->AnimateIn(Coaching("tuto_drive", "Tilt screen to drive"));
}

void InGameUIController::ShowTutoDriverTiltSuccess(std::function<void()> onAnimationComplete) {
  // The callback holds its own references instead of this, and checks them when it runs, since the
  // objects may be gone by then. The caller's continuation is handed to the nice animation, not to
  // the success text, so it follows both.
  _tutoTextIncentiveAnimation->AnimateSuccess(
      [tilt = _tutoTiltAnimation, nice = _tutoNiceAnimation, done = std::move(onAnimationComplete)] {
        if (tilt) tilt->AnimateOut();
        if (nice) nice->Animate(done);
      });
}

void InGameUIController::ShowTutoDriverAcceptSwitchIncentive() {
  _tutoFingerAnimation->Animate();
  _tutoTextIncentiveAnimation->AnimateIn(Coaching("tuto_accept_switch", "Accept the Switch"));
}

void InGameUIController::ShowTutoShooterAimIncentive() {
  _tutoTiltAnimation->AnimateCrosshair();
  _tutoTextIncentiveAnimation->AnimateIn(Coaching("tuto_aim", "Tilt screen to aim"));
}

void InGameUIController::ShowTutoShooterAimSuccess(std::function<void()> onAnimationComplete) {
  // Here the tilt animation leaves at once, alongside the success text; in
  // ShowTutoDriverTiltSuccess it leaves only in the callback.
  _tutoTiltAnimation->AnimateOut();
  _tutoTextIncentiveAnimation->AnimateSuccess(std::move(onAnimationComplete));
}

void InGameUIController::ShowTutoShooterShootIncentive() {
  _tutoTextIncentiveAnimation->AnimateIn(Coaching("tuto_shoot", "Press to shoot"));
  _tutoShootAnimation->Animate();
}

void InGameUIController::ShowTutoShooterShootSuccess(std::function<void()> onAnimationComplete) {
  // Ends the animation that ShowTutoShooterShootIncentive started, before the success text plays.
  _tutoShootAnimation->Stop();
  _tutoTextIncentiveAnimation->AnimateSuccess(std::move(onAnimationComplete));
}

void InGameUIController::ShowTutoShooterKillRobotsIncentive() {
  _tutoTextIncentiveAnimation->AnimateIn(Coaching("tuto_robots", "Destroy all robots"));
}

void InGameUIController::ShowTutoShooterKillRobotsSuccess(std::function<void()> onAnimationComplete) {
  // Chains the continuation behind the nice animation, as the driver's tilt success does.
  _tutoTextIncentiveAnimation->AnimateSuccess([nice = _tutoNiceAnimation, done = std::move(onAnimationComplete)] {
    if (nice) nice->Animate(done);
  });
}

void InGameUIController::ShowTutoShooterAskSwitchIncentive() {
  _tutoTextIncentiveAnimation->AnimateIn(Coaching("tuto_ask_switch", "Ask for the Switch"));
  // The tutorial lock comes off before the hint is set, so the player is pointed to a button that
  // is already unlocked.
  _switchButton->SetTutoLock(false);
  _switchButton->SetToHintingToSwitchTransition();
}

void InGameUIController::ShowTutoSwitchSuccess(std::function<void()> onAnimationComplete) {
  // The finger is started by ShowTutoDriverAcceptSwitchIncentive alone, so after the shooter's
  // steps this Stop comes without a start.
  _tutoFingerAnimation->Stop();
  _tutoTextIncentiveAnimation->AnimateSuccess(std::move(onAnimationComplete));
}

// Uses the same banner animation as the two get-ready steps, but with both flags true instead of
// false.
void InGameUIController::ShowTutoEndReady(std::function<void()> onAnimationComplete) {
  _tutoHorizontalTextAnimation->Animate(Banner("tuto_ready", "You are ready!"), true, std::move(onAnimationComplete),
                                        true);
}
