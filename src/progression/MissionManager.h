#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/common/Singleton.h"
#include "platform/engine/Task.h"
#include "progression/IMissionDataProvider.h"

// The missions and levels owner. This form loads the level configuration and the player's progression;
// the missions themselves come with the progression's own work.
class MissionManager : public Singleton<MissionManager> {
 public:
  static constexpr const char* TYPE_NAME = "MissionManager";

  // Takes the score of every finished run from the player record's owner.
  MissionManager();

  platform::Task<void> Initialize(std::shared_ptr<IMissionDataProvider> provider);
  // Sets the score objective's progress when the active objectives hold one; uploads nothing.
  void SetActiveObjectiveScore(int amount);

  bool Initialized() const { return initialized_; }
  const PlayerProgression& Progression() const { return progression_; }

 private:
  std::shared_ptr<IMissionDataProvider> provider_;
  bool initialized_ = false;
  LevelsConfiguration levels_;
  PlayerProgression progression_;
  // Active objective progress by objective type; "EarnScore" is the score objective.
  std::map<std::string, int> activeObjectiveProgress_;
};
