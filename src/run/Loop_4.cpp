/*
 * Never forced: Random once its Loop_2 and at least _impossibleBefore loops have started,
 * otherwise Impossible.
 */
#include "run/Loop_4.h"

void Loop_4::UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) {
  const auto n = static_cast<int>(loopsHistory.size());
  const bool open = IsInHistory(_loop2.get(), loopsHistory) && n >= _impossibleBefore;
  _currentSpawnModifier = open ? LoopSpawnModifier::Random : LoopSpawnModifier::Impossible;
}
