/*
 * Recomputed from the history alone, so an emptied history forces this loop again.
 */
#include "run/Loop_0.h"

void Loop_0::UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) {
  _currentSpawnModifier = loopsHistory.empty() ? LoopSpawnModifier::Forced : LoopSpawnModifier::Impossible;
}
