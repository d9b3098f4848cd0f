/*
 * Ties a mission's id to its objective and hands both with their keys to a visitor.
 */
#pragma once

#include <string>

#include "progression/MissionObjectiveDefinition.h"

struct MissionDefinition {
  std::string UniqueMissionId;
  MissionObjectiveDefinition Objective;

  template <class V>
  void Members(V& v) {
    v("uniqueMissionId", UniqueMissionId);
    v("objective", Objective);
  }
};
