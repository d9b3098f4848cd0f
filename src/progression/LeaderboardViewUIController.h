#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"

// The leaderboard panel: its back button.
class LeaderboardViewUIController : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _backButton;

  platform::Event<> OnBackToLobbyButtonClicked;

  void Awake() override;

 private:
  void RaiseBack() { OnBackToLobbyButtonClicked.Invoke(); }
};
