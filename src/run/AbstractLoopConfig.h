#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/AbstractSegmentConfig.h"
#include "run/LoopSpawnModifier.h"
#include "run/SegmentConfig.h"

// A loop of the road: an ordered list of segment slots and a rule that says, from the history of loops
// already started, whether it must, may or may not come next. Only the current modifier changes at run
// time, so each device holds its own copy.
class AbstractLoopConfig {
 public:
  virtual ~AbstractLoopConfig() = default;
  virtual std::string TypeName() const = 0;

  std::string name;
  std::vector<std::shared_ptr<AbstractSegmentConfig>> _segments;
  float _spawnChancePercentage = 0;
  LoopSpawnModifier _startSpawnModifier = LoopSpawnModifier::Random;
  LoopSpawnModifier _currentSpawnModifier = LoopSpawnModifier::Random;

  int SegmentsCount() const { return static_cast<int>(_segments.size()); }
  float SpawnChancePercentage() const { return _spawnChancePercentage; }
  LoopSpawnModifier CurrentSpawnModifier() const { return _currentSpawnModifier; }
  void ResetLoop() { _currentSpawnModifier = _startSpawnModifier; }

  // The loop's rule, given the whole loops history (loop names in the order started).
  virtual void UpdateSpawnModifier(const std::vector<std::string>& loopsHistory) = 0;
  void OnHistoryUpdated(const std::vector<std::string>& loopsHistory) { UpdateSpawnModifier(loopsHistory); }

  // The slot at the index; null, with an error, out of bounds.
  AbstractSegmentConfig* GetSegmentConfig(int index) const;
  // A queued segment read back from its text: a SegmentConfig slot whatever the name, a SegmentConfigAny's
  // choice of that name; null, with an error, otherwise.
  SegmentConfig* GetSegmentFromIndexAndName(int segmentIndex, const std::string& segmentName) const;

 protected:
  // Whether the loop has been started: its name is an entry of the history. No loop never has.
  static bool IsInHistory(const AbstractLoopConfig* loop, const std::vector<std::string>& loopsHistory);
};
