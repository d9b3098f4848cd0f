#pragma once

#include <string>
#include <vector>

#include "run/AbstractLoopConfig.h"

// A loop that must come once more than _forcedIfNotSpawnedAfter loops have started, and may come after.
class Loop_2 : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "Loop_2"; }
  void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) override;

  int _forcedIfNotSpawnedAfter = 0;
};
