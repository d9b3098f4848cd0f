#pragma once

#include <string>
#include <vector>

#include "run/AbstractLoopConfig.h"

// The tutorial's loop: never chosen once a loop has been started.
class Loop_tuto : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "Loop_tuto"; }
  void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) override;
};
