#pragma once

#include <vector>

#include "progression/PlayerMissionProgression.h"

// The player's level progression, player data "playerLevelProgression", written whole.
struct PlayerProgression {
  int CurrentLevel = 1;
  // The current level's missions in the level's order.
  std::vector<PlayerMissionProgression> MissionProgressions;

  template <class V>
  void Members(V& v) {
    v("currentLevel", CurrentLevel);
    v("missionProgressions", MissionProgressions);
  }
};
