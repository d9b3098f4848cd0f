#pragma once

#include <string>

#include "progression/MissionObjectiveType.h"

// What one mission asks for. A one-shot objective must be reached within a single run.
struct MissionObjectiveDefinition {
  // Localisation key of the objective's wording.
  std::string Description;
  int RequiredAmount = 0;
  MissionObjectiveType ObjectiveType = MissionObjectiveType::EarnScore;
  bool IsOneShot = false;

  template <class V>
  void Members(V& v) {
    v("description", Description);
    v("requiredAmount", RequiredAmount);
    v("objectiveType", ObjectiveType);
    v("isOneShot", IsOneShot);
  }
};
