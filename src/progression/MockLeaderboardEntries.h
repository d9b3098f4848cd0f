#pragma once

#include <vector>

#include "progression/LeaderboardEntry.h"

// Title data "mockLeaderboardEntries": the rival rows shown around the player's own.
struct MockLeaderboardEntries {
  std::vector<LeaderboardEntry> entries;

  template <class V>
  void Members(V& v) {
    v("leaderboardEntries", entries);
  }
};
