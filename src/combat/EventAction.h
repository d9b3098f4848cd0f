#pragma once

#include <cstdint>

#include "platform/engine/CallList.h"

enum class Conditional : std::int32_t {
  Equal = 0,
  GreaterThan = 1,
  LesserThan = 2,
  GreaterOrEqualThan = 3,
  LesserOrEqualThan = 4,
};

// Calls wired by the scene, run together when the condition holds.
struct EventAction {
  Conditional conditional = Conditional::Equal;
  platform::CallList<> Actions;
};

struct IntEventAction : EventAction {
  int Threshold = 0;
};
