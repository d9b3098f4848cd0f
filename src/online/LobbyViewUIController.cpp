/*
 * Connects the lobby's buttons to this component's handlers for as long as it is enabled. Four of
 * the handlers pass the click on as an event of the component, while the Discord one calls the
 * settings helper directly.
 */
#include "online/LobbyViewUIController.h"

#include "app/settings/SettingsUtilities.h"

// An unset button is skipped. Each listener added here has its counterpart in OnDisable, so
// switching the component off and on again does not pile up subscriptions.
void LobbyViewUIController::OnEnable() {
  if (_toGarageButton) _toGarageButton->onClick.AddListener(this, &LobbyViewUIController::RaiseToGarage);
  if (_toMissionButton) _toMissionButton->onClick.AddListener(this, &LobbyViewUIController::RaiseToMission);
  if (_toLeaderboardButton) {
    _toLeaderboardButton->onClick.AddListener(this, &LobbyViewUIController::RaiseToLeaderboard);
  }
  if (_toDiscordButton) _toDiscordButton->onClick.AddListener(this, &LobbyViewUIController::OpenDiscord);
  if (_toFriendsButton) _toFriendsButton->onClick.AddListener(this, &LobbyViewUIController::RaiseToFriends);
}

void LobbyViewUIController::OnDisable() {
  if (_toGarageButton) _toGarageButton->onClick.RemoveListener(this, &LobbyViewUIController::RaiseToGarage);
  if (_toMissionButton) _toMissionButton->onClick.RemoveListener(this, &LobbyViewUIController::RaiseToMission);
  if (_toLeaderboardButton) {
    _toLeaderboardButton->onClick.RemoveListener(this, &LobbyViewUIController::RaiseToLeaderboard);
  }
  if (_toDiscordButton) _toDiscordButton->onClick.RemoveListener(this, &LobbyViewUIController::OpenDiscord);
  if (_toFriendsButton) _toFriendsButton->onClick.RemoveListener(this, &LobbyViewUIController::RaiseToFriends);
}

void LobbyViewUIController::OpenDiscord() {
  SettingsUtilities::OpenDiscord();
}
