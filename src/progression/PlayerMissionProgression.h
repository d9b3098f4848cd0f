#pragma once

#include <string>

struct PlayerMissionProgression {
  std::string UniqueMissionId;
  bool MissionCompleted = false;
  // Accumulated amount of a progressive objective; the required amount once complete.
  int ObjectiveProgress = 0;

  template <class V>
  void Members(V& v) {
    v("uniqueMissionId", UniqueMissionId);
    v("missionCompleted", MissionCompleted);
    v("objectiveProgress", ObjectiveProgress);
  }
};
