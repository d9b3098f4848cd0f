#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace platform::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui

class Coins;
class FingerAnimation;
class HorizontalTextAnimation;
class NiceAnimation;
class ProfileIconManager;
class ShootAnimation;
class ShootButton2;
class SwitchButton;
class TextIncentiveAnimation;
class TiltAnimation;

// The run's HUD and its one entry point for the run controller: turns the run's state into display,
// relays the pause, switch and shoot buttons as events and plays the tutorial's coaching.
class InGameUIController : public platform::Component {
 public:
  // Editor references.
  platform::Ref<platform::SceneObject> _interactiveCanvas;
  platform::Ref<platform::ui::CanvasGroup> _interactiveCanvasGroup;
  // The display-only canvases (score, coins, portraits, the duo to beat), shown and hidden with the HUD.
  platform::Ref<platform::SceneObject> _nonInteractiveCanvases;
  platform::Ref<ShootButton2> _shootButton;
  platform::Ref<SwitchButton> _switchButton;
  platform::Ref<ProfileIconManager> _profileIconManager;
  platform::Ref<platform::ui::Button> _pauseButton;
  platform::Ref<Coins> _coinsDisplay;
  platform::Ref<platform::ui::Text> _scoreText;
  // The coaching layer, above the rest of the HUD.
  platform::Ref<platform::SceneObject> _tutorialAnimationsContainer;
  platform::Ref<FingerAnimation> _tutoFingerAnimation;
  platform::Ref<HorizontalTextAnimation> _tutoHorizontalTextAnimation;
  platform::Ref<NiceAnimation> _tutoNiceAnimation;
  platform::Ref<ShootAnimation> _tutoShootAnimation;
  platform::Ref<TextIncentiveAnimation> _tutoTextIncentiveAnimation;
  platform::Ref<TiltAnimation> _tutoTiltAnimation;

  platform::Event<> OnSwitchButtonClickedEvent;
  // True when the shoot button goes down, false when it comes up.
  platform::Event<bool> OnShootButtonStateChangedEvent;
  platform::Event<> OnPauseButtonClickedEvent;

  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode, bool resetCoinsAndScore);
  // The HUD of a joining device, its score and coin texts kept.
  void OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode);
  void Hide();
  void ShowShootButton(bool value);
  // Whenever the run's systems pause or resume: the buttons inert while locked.
  void LockInteractableUI(bool locked);
  // The run's coin total.
  void OnCoinPickedUp(int newValue);
  void OnScoreChanged(int newScore);
  void ResetScoreAndCoinsDisplay();
  // On every change of the car's health.
  void UpdateProfileIcons(bool damaged);
  void SetSwitchButtonToIdle(bool isLocalPlayerDriver);
  void SetSwitchButtonToRequest(bool isLocalPlayerDriver);
  void SetSwitchButtonToSwitching();
  // On the shooter's device, for an enemy that the shooter's colour cannot hurt.
  void SetSwitchButtonToHinting();
  void InitTutorialAnimations();
  void HideTutorialAnimations();

  // The tutorial's coaching, one operation a step. A callback (which may be empty) runs once, when what it
  // follows has left the screen.
  void ShowTutoDriverGetReady(std::function<void()> onAnimationComplete);
  // Also locks the switch button until the ask-switch coaching.
  void ShowTutoShooterGetReady(std::function<void()> onAnimationComplete);
  void ShowTutoDriverTiltIncentive();
  void ShowTutoDriverTiltSuccess(std::function<void()> onAnimationComplete);
  void ShowTutoDriverAcceptSwitchIncentive();
  void ShowTutoShooterAimIncentive();
  void ShowTutoShooterAimSuccess(std::function<void()> onAnimationComplete);
  void ShowTutoShooterShootIncentive();
  void ShowTutoShooterShootSuccess(std::function<void()> onAnimationComplete);
  void ShowTutoShooterKillRobotsIncentive();
  void ShowTutoShooterKillRobotsSuccess(std::function<void()> onAnimationComplete);
  void ShowTutoShooterAskSwitchIncentive();
  void ShowTutoSwitchSuccess(std::function<void()> onAnimationComplete);
  void ShowTutoEndReady(std::function<void()> onAnimationComplete);

  void Awake() override;
};
