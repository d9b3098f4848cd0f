#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/AbstractLoopConfig.h"
#include "run/Loop_2.h"

// A loop open once its Loop_2 has started and _impossibleBefore loops have; forced once late and never started.
class Loop_3 : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "Loop_3"; }
  void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) override;

  int _impossibleBefore = 0;
  int _forcedIfNotSpawnedAfter = 0;
  std::shared_ptr<const Loop_2> _loop2;
};
