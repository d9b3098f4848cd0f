#pragma once

#include "platform/engine/Component.h"

// The run's HUD.
class InGameUIController : public platform::Component {
 public:
  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode, bool resetCoinsAndScore);
  // The HUD of a joining device, its score and coins kept.
  void OnPlayerJoin(bool isLocalPlayerDriver, bool inTutorialMode);
  void LockInteractableUI(bool locked);
  void Hide();

  bool Shown() const { return _shown; }
  bool Locked() const { return _locked; }

 private:
  bool _shown = false;
  bool _locked = true;
};
