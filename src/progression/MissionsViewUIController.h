#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"

// The missions panel: its back button and the reward card.
class MissionsViewUIController : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _backButton;
  platform::Ref<platform::ui::Button> _rewardCardButton;

  platform::Event<> OnBackToLobbyButtonClicked;
  platform::Event<> OnRewardClicked;

  void Awake() override;

 private:
  void RaiseBack() { OnBackToLobbyButtonClicked.Invoke(); }
  void RaiseReward() { OnRewardClicked.Invoke(); }
};
