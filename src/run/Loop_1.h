#pragma once

#include <string>
#include <vector>

#include "run/AbstractLoopConfig.h"

// The loop after the first: forced second, then by chance until _impossibleAfter loops have started.
class Loop_1 : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "Loop_1"; }
  void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) override;

  int _impossibleAfter = 0;
};
