#pragma once

#include <optional>

#include "platform/engine/Task.h"
#include "progression/MockLeaderboardEntries.h"
#include "progression/PlayerLeaderboardEntries.h"

// Where the leaderboard owner reads the rival rows and reads and writes the player's own.
class ILeaderboardDataProvider {
 public:
  virtual ~ILeaderboardDataProvider() = default;
  virtual platform::Task<std::optional<MockLeaderboardEntries>> GetMockLeaderboardEntriesAsync() = 0;
  virtual platform::Task<std::optional<PlayerLeaderboardEntries>> GetPlayerLeaderboardEntriesAsync() = 0;
  virtual platform::Task<bool> SetPlayerLeaderboardEntriesAsync(PlayerLeaderboardEntries entries) = 0;
};
