#pragma once

#include <memory>
#include <string>
#include <vector>

#include "run/AbstractSegmentConfig.h"
#include "run/SegmentConfig.h"

// A loop slot whose segment the road picks at random among its choices.
class SegmentConfigAny : public AbstractSegmentConfig {
 public:
  std::string TypeName() const override { return "SegmentConfigAny"; }

  std::vector<std::shared_ptr<SegmentConfig>> _anySegmentConfigSelection;

  const std::vector<std::shared_ptr<SegmentConfig>>& AnySegmentConfigSelection() const {
    return _anySegmentConfigSelection;
  }
};
