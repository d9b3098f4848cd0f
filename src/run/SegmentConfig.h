#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/ScreenShakesManager.h"
#include "combat/SegmentObjective.h"
#include "run/AbstractSegmentConfig.h"
#include "run/BlockTemplate.h"

// A road segment: the blocks to lay down, how to pick them, its enemy objective and its entry shake.
class SegmentConfig : public AbstractSegmentConfig {
 public:
  std::string TypeName() const override { return "SegmentConfig"; }

  // "OBJECTIVE FOR TUTO SEGMENT SHOULD BE SET IN TUTORIAL CONTROLLER"
  std::shared_ptr<const SegmentObjective> _objective;
  std::vector<std::shared_ptr<const BlockTemplate>> _blocks;
  // "Are we spawning blocks in a sequential way (opposed to random)"
  bool _sequential = false;
  // "Are we impulsing a screenshake when entering the segment ?"
  ScreenShakesManager::ScreenShakesTypesEnum _shakeOnSpawn = ScreenShakesManager::ScreenShakesTypesEnum::None;

  const SegmentObjective* Objective() const { return _objective.get(); }
  const std::vector<std::shared_ptr<const BlockTemplate>>& Blocks() const { return _blocks; }
  bool Sequential() const { return _sequential; }
  ScreenShakesManager::ScreenShakesTypesEnum ShakeOnSpawn() const { return _shakeOnSpawn; }
};
