/*
 * Declares a component that turns button clicks into its own events, so a listener can react
 * without touching the buttons.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"

// The lobby tab's row of buttons that open the other panels.
class LobbyViewUIController : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> _toGarageButton;
  platform::Ref<platform::ui::Button> _toMissionButton;
  platform::Ref<platform::ui::Button> _toLeaderboardButton;
  // The one button without a matching event: OpenDiscord handles its click inside the component.
  platform::Ref<platform::ui::Button> _toDiscordButton;
  platform::Ref<platform::ui::Button> _toFriendsButton;

  platform::Event<> OnToGarageButtonClicked;
  platform::Event<> OnToMissionButtonClicked;
  platform::Event<> OnToLeaderboardButtonClicked;
  platform::Event<> OnToFriendsButtonClicked;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Named members rather than lambdas, so the same pointer can be given to AddListener and later
  // to RemoveListener.
  void RaiseToGarage() { OnToGarageButtonClicked.Invoke(); }
  void RaiseToMission() { OnToMissionButtonClicked.Invoke(); }
  void RaiseToLeaderboard() { OnToLeaderboardButtonClicked.Invoke(); }
  void RaiseToFriends() { OnToFriendsButtonClicked.Invoke(); }
  void OpenDiscord();
};
