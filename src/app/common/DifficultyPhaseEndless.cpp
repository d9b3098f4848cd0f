/*
 * Fills an endless phase's working values from its base values, held within the phase's limits.
 */
#include "app/common/DifficultyPhaseEndless.h"

#include <algorithm>

namespace {

// The minimum first, then the maximum: with crossed bounds the maximum wins.
float Bound(float value, float min, float max) {
  // With min 50 and max 30, a value of 40 is raised to 50 and then cut to 30.
  return std::min(std::max(value, min), max);
}

}  // namespace

void DifficultyPhaseEndless::Initialize() {
  difficultyLevel = difficultyPhaseBaseValues.difficultyLevel;
  enemiesAmount = difficultyPhaseBaseValues.enemiesAmount;
  if (maxEnemyCap < enemiesAmount.max) enemiesAmount.max = maxEnemyCap;
  waveDistance = Bound(difficultyPhaseBaseValues.waveDistance, minWaveDistance, maxWaveDistance);
  colorSwitchDistance =
      Bound(difficultyPhaseBaseValues.colorSwitchDistance, minColorSwitchDistance, maxColorSwitchDistance);
}
