#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/AbstractLoopConfig.h"
#include "run/Loop_2.h"
#include "run/Loop_3.h"
#include "run/Loop_4.h"

// A loop open by chance once its Loop_2, Loop_3 and Loop_4 have started and _impossibleBefore loops have.
class Loop_5 : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "Loop_5"; }
  void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) override;

  int _impossibleBefore = 0;
  std::shared_ptr<const Loop_2> _loop2;
  std::shared_ptr<const Loop_3> _loop3;
  std::shared_ptr<const Loop_4> _loop4;
};
