#pragma once

#include <string>

#include "run/Loop_6.h"

// A second late loop with Loop_6's fields and rule.
class Loop_7 : public Loop_6 {
 public:
  std::string TypeName() const override { return "Loop_7"; }
};
