/*
 * Up to the threshold the modifier keeps its earlier value; with 3, a history of four is the first
 * to set it.
 */
#include "run/Loop_2.h"

void Loop_2::UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) {
  const auto n = static_cast<int>(loopsHistory.size());
  if (n > _forcedIfNotSpawnedAfter) {
    _currentSpawnModifier = IsInHistory(this, loopsHistory) ? LoopSpawnModifier::Random : LoopSpawnModifier::Forced;
  }
}
