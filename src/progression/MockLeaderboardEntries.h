#pragma once

#include <optional>
#include <vector>

#include "progression/LeaderboardEntry.h"

// Title data "mockLeaderboardEntries": the rival rows ranked with the player's own.
struct MockLeaderboardEntries {
  std::optional<std::vector<LeaderboardEntry>> LeaderboardEntries;

  template <class V>
  void Members(V& v) {
    v("leaderboardEntries", LeaderboardEntries);
  }
};
