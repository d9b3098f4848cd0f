#pragma once

#include <optional>
#include <string>

#include "platform/json/OrderedMap.h"
#include "progression/PlayerLeaderboardEntry.h"

// Player data "playerLeaderboardEntries": the best entry per mate's short code (the duo key).
struct PlayerLeaderboardEntries {
  std::optional<platform::OrderedMap<std::string, PlayerLeaderboardEntry>> LeaderboardEntriesMap;

  template <class V>
  void Members(V& v) {
    v("leaderboardEntries", LeaderboardEntriesMap);
  }
};
