#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "run/SwitchStateEnum.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

// The run's HUD.
class InGameUIController : public platform::Component {
 public:
  // Editor: the element the shooter holds down to fire.
  platform::Ref<platform::ui::Button> _shootButton;
  // Editor: the element that asks for a role switch, or accepts the mate's request on the driver's phone.
  platform::Ref<platform::ui::Button> _switchButton;
  platform::Ref<platform::ui::Button> _pauseButton;
  platform::Ref<platform::ui::Text> _scoreText;
  platform::Ref<platform::ui::Text> _coinsText;
  // The display-only widgets (the duo to beat), shown and hidden with the HUD.
  platform::Ref<platform::SceneObject> _nonInteractiveCanvases;

  // True when the shoot button goes down, false when it comes up.
  platform::Event<bool> OnShootButtonStateChangedEvent;
  platform::Event<> OnSwitchButtonClickedEvent;
  platform::Event<> OnPauseButtonClickedEvent;

  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode, bool resetCoinsAndScore);
  // The HUD of a joining device, its score and coins kept.
  void OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode);
  void LockInteractableUI(bool locked);
  void Hide();
  void ShowShootButton(bool shown);
  // The switch button's look for the local slot: at Idle the driver's is greyed and cannot be pressed;
  // during a switch neither can.
  void SetSwitchButtonToIdle(bool isLocalPlayerDriver);
  void SetSwitchButtonToRequest(bool isLocalPlayerDriver);
  void SetSwitchButtonToSwitching();
  // An enemy that the shooter's colour cannot hurt: the switch button says so until its next state.
  void SetSwitchButtonToHinting();
  void OnScoreChanged(int score);
  // The run's coin total.
  void OnCoinPickedUp(int coins);

  bool Shown() const { return _shown; }
  bool Locked() const { return _locked; }
  SwitchStateEnum SwitchButtonState() const { return _switchButtonState; }
  bool SwitchButtonHinting() const { return _switchButtonHinting; }

  void Start() override;
  void Update() override;

 private:
  void ShowHud(bool shown);
  void UpdateSwitchButton();

  bool _shown = false;
  bool _locked = true;
  bool _shootButtonPressed = false;
  SwitchStateEnum _switchButtonState = SwitchStateEnum::Idle;
  bool _switchButtonForDriver = false;
  bool _switchButtonHinting = false;

  // Tutorial coaching. Least forms until the coaching layer comes: each completion is invoked at once.
 public:
  void ShowTutoDriverGetReady(std::function<void()> onAnimationComplete);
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
  void HideTutorialAnimations();
};
