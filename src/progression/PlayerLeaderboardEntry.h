#pragma once

#include "platform/engine/DateTime.h"
#include "progression/LeaderboardEntry.h"

// The player's best run with one mate, and when it was made (UTC).
struct PlayerLeaderboardEntry : LeaderboardEntry {
  platform::DateTime Date;

  PlayerLeaderboardEntry() { IsPlayerEntry = true; }

  template <class V>
  void Members(V& v) {
    LeaderboardEntry::Members(v);
    v("date", Date);
  }
};
