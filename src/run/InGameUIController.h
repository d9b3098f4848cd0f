#pragma once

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
class ProfileIconManager;
class ShootButton2;
class SwitchButton;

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

  void Awake() override;
};
