#pragma once

#include "platform/engine/DateTime.h"
#include "progression/LeaderboardEntry.h"

// The player's best run with one mate, and when it was made (UTC).
struct PlayerLeaderboardEntry {
  platform::DateTime Date;
  LeaderboardEntry Entry;

  template <class V>
  void Members(V& v) {
    v("date", Date);
    v("entry", Entry);
  }
};
