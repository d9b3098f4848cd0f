#pragma once

#include <cstdint>

#include "progression/LeaderboardBracket.h"

// The scores of one bracket, both ends included.
struct BracketDefinition {
  LeaderboardBracket Bracket = LeaderboardBracket::Wood;
  std::int32_t MinScore = 0;
  std::int32_t MaxScore = 0;

  template <class V>
  void Members(V& v) {
    v("Bracket", Bracket);
    v("MinScore", MinScore);
    v("MaxScore", MaxScore);
  }
};
