#pragma once

#include <vector>

#include "combat/EventAction.h"

class EventActionHelper {
 public:
  // Runs, in list order, the calls of every entry whose condition holds for value against its threshold.
  // A condition outside the enum throws std::out_of_range and ends the run there.
  static void ManageIntActions(const std::vector<IntEventAction>& actions, int value);
};
