#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/AbstractLoopConfig.h"
#include "run/Loop_1.h"
#include "run/Loop_2.h"
#include "run/Loop_3.h"
#include "run/Loop_4.h"
#include "run/Loop_5.h"

// A late loop, open by chance once its Loop_1 to Loop_5 have all started and _impossibleBefore loops have.
class Loop_6 : public AbstractLoopConfig {
 public:
  std::string TypeName() const override { return "Loop_6"; }
  void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) override;

  int _impossibleBefore = 0;
  std::shared_ptr<const Loop_1> _loop1;
  std::shared_ptr<const Loop_2> _loop2;
  std::shared_ptr<const Loop_3> _loop3;
  std::shared_ptr<const Loop_4> _loop4;
  std::shared_ptr<const Loop_5> _loop5;
};
