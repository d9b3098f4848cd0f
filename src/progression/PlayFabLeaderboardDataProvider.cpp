/*
 * Forwards leaderboard reads and writes to QyrPlayFabAPI, with the mock entries coming from title
 * data and the player's own entries kept in player data. Its tasks are handed back as they come,
 * so nothing is awaited, cached or checked here.
 */
#include "progression/PlayFabLeaderboardDataProvider.h"

#include "online/QyrPlayFabAPI.h"

platform::Task<std::optional<MockLeaderboardEntries>> PlayFabLeaderboardDataProvider::GetMockLeaderboardEntriesAsync() {
  return QyrPlayFabAPI::TitleData::GetMockLeaderboardEntriesAsync();
}

platform::Task<std::optional<PlayerLeaderboardEntries>>
PlayFabLeaderboardDataProvider::GetPlayerLeaderboardEntriesAsync() {
  return QyrPlayFabAPI::PlayerData::GetPlayerLeaderboardEntriesAsync();
}

platform::Task<bool> PlayFabLeaderboardDataProvider::SetPlayerLeaderboardEntriesAsync(
    PlayerLeaderboardEntries entries) {
  return QyrPlayFabAPI::PlayerData::SetPlayerLeaderboardEntriesAsync(std::move(entries));
}
