/*
 * Goes by the history's length alone; an empty history leaves the modifier as it was. With
 * _impossibleAfter 4, lengths 2 and 3 give Random.
 */
#include "run/Loop_1.h"

void Loop_1::UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) {
  const auto n = static_cast<int>(loopsHistory.size());
  if (n == 1) {
    _currentSpawnModifier = LoopSpawnModifier::Forced;
  } else if (n >= _impossibleAfter) {
    _currentSpawnModifier = LoopSpawnModifier::Impossible;
  } else if (n >= 2) {
    _currentSpawnModifier = LoopSpawnModifier::Random;
  }
}
