#pragma once

#include <cstdint>

#include "app/common/EnemyAmountRange.h"

// Tuning asset of one difficulty phase of the road.
struct DifficultyPhase {
  std::int32_t difficultyLevel = 0;
  EnemyAmountRange enemiesAmount;
  float waveDistance = 100;
  float colorSwitchDistance = 0;
};
