#pragma once

#include <string>

// The common kind of a loop's slots: a SegmentConfig or a SegmentConfigAny.
class AbstractSegmentConfig {
 public:
  virtual ~AbstractSegmentConfig() = default;
  virtual std::string TypeName() const = 0;

  std::string name;
};
