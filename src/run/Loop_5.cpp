/*
 * Never forced, and a single one of the three loops missing from the history keeps it Impossible
 * however many loops have started.
 */
#include "run/Loop_5.h"

void Loop_5::UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) {
  const auto n = static_cast<int>(loopsHistory.size());
  const bool open = IsInHistory(_loop2.get(), loopsHistory) && IsInHistory(_loop3.get(), loopsHistory) &&
                    IsInHistory(_loop4.get(), loopsHistory) && n >= _impossibleBefore;
  _currentSpawnModifier = open ? LoopSpawnModifier::Random : LoopSpawnModifier::Impossible;
}
