/*
 * Impossible is tested first, so it wins over Forced. With limits 3 and 6 and Loop_2 started,
 * lengths 3 to 6 give Random, and 7 forces a loop not yet started.
 */
#include "run/Loop_3.h"

void Loop_3::UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) {
  const auto n = static_cast<int>(loopsHistory.size());
  if (!IsInHistory(_loop2.get(), loopsHistory) || n < _impossibleBefore) {
    _currentSpawnModifier = LoopSpawnModifier::Impossible;
  } else if (IsInHistory(this, loopsHistory) || n <= _forcedIfNotSpawnedAfter) {
    _currentSpawnModifier = LoopSpawnModifier::Random;
  } else {
    _currentSpawnModifier = LoopSpawnModifier::Forced;
  }
}
