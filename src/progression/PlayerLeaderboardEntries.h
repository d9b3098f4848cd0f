#pragma once

#include <string>

#include "platform/json/OrderedMap.h"
#include "progression/PlayerLeaderboardEntry.h"

// Player data "playerLeaderboardEntries": the best entry per mate's short code.
struct PlayerLeaderboardEntries {
  platform::OrderedMap<std::string, PlayerLeaderboardEntry> LeaderboardEntriesMap;

  template <class V>
  void Members(V& v) {
    v("leaderboardEntries", LeaderboardEntriesMap);
  }
};
