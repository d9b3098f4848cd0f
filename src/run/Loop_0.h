#pragma once

#include <string>
#include <vector>

#include "run/AbstractLoopConfig.h"

// The run's opening loop: forced while nothing has been started, impossible afterwards.
class Loop_0 : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "Loop_0"; }
  void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) override;
};
