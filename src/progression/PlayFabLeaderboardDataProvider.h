#pragma once

#include "progression/ILeaderboardDataProvider.h"

// The leaderboard records in the backend's title and player data.
class PlayFabLeaderboardDataProvider : public ILeaderboardDataProvider {
 public:
  platform::Task<std::optional<MockLeaderboardEntries>> GetMockLeaderboardEntriesAsync() override;
  platform::Task<std::optional<PlayerLeaderboardEntries>> GetPlayerLeaderboardEntriesAsync() override;
  platform::Task<bool> SetPlayerLeaderboardEntriesAsync(PlayerLeaderboardEntries entries) override;
};
