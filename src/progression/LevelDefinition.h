/*
 * Describes one level by its number, missions and reward, and hands each field with its key to a
 * visitor.
 */
#pragma once

#include <string>
#include <vector>

#include "progression/RewardDefinition.h"

struct LevelDefinition {
  int LevelNumber = 0;
  // The level's missions in display order.
  std::vector<std::string> UniqueMissionIds;
  RewardDefinition Reward;

  template <class V>
  void Members(V& v) {
    v("levelNumber", LevelNumber);
    v("uniqueMissionIds", UniqueMissionIds);
    v("reward", Reward);
  }
};
