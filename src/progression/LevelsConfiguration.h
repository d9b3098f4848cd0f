#pragma once

#include <vector>

#include "progression/LevelDefinition.h"
#include "progression/MissionDefinition.h"

// Title data "levelDefinitionsLocalized": the levels and the missions they name.
struct LevelsConfiguration {
  std::vector<LevelDefinition> Levels;
  std::vector<MissionDefinition> Missions;

  template <class V>
  void Members(V& v) {
    v("levels", Levels);
    v("missions", Missions);
  }
};
