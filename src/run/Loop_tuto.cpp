/*
 * Sets the spawn modifier to Impossible once the history holds an entry; an empty history leaves
 * it unchanged.
 */
#include "run/Loop_tuto.h"

void Loop_tuto::UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) {
  if (!loopsHistory.empty()) _currentSpawnModifier = LoopSpawnModifier::Impossible;
}
