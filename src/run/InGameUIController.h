#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace platform::ui {
class Button;
}

// The run's HUD.
class InGameUIController : public platform::Component {
 public:
  // Editor: the element the shooter holds down to fire.
  platform::Ref<platform::ui::Button> _shootButton;

  // True when the shoot button goes down, false when it comes up.
  platform::Event<bool> OnShootButtonStateChangedEvent;

  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode, bool resetCoinsAndScore);
  // The HUD of a joining device, its score and coins kept.
  void OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode);
  void LockInteractableUI(bool locked);
  void Hide();

  bool Shown() const { return _shown; }
  bool Locked() const { return _locked; }

  void Update() override;

 private:
  void ShowShootButton(bool shown);

  bool _shown = false;
  bool _locked = true;
  bool _shootButtonPressed = false;
};
