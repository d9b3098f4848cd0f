#include "progression/PlayFabLeaderboardDataProvider.h"

#include "progression/BackendRecordAccess.h"

platform::Task<std::optional<MockLeaderboardEntries>> PlayFabLeaderboardDataProvider::GetMockLeaderboardEntriesAsync() {
  return BackendRecordAccess::ReadTitleRecord<MockLeaderboardEntries>("mockLeaderboardEntries");
}

platform::Task<std::optional<PlayerLeaderboardEntries>>
PlayFabLeaderboardDataProvider::GetPlayerLeaderboardEntriesAsync() {
  return BackendRecordAccess::ReadPlayerRecord<PlayerLeaderboardEntries>("playerLeaderboardEntries");
}

platform::Task<bool> PlayFabLeaderboardDataProvider::SetPlayerLeaderboardEntriesAsync(
    PlayerLeaderboardEntries entries) {
  co_await BackendRecordAccess::WritePlayerData("playerLeaderboardEntries", platform::ToJsonText(entries));
  co_return true;
}
