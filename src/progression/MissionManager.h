#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/common/Singleton.h"
#include "platform/engine/Task.h"
#include "progression/IMissionDataProvider.h"

// The missions and levels owner. This form loads the level configuration and the player's progression and
// records a run's amounts by objective type; the missions themselves come with the progression's own work.
class MissionManager : public Singleton<MissionManager> {
 public:
  static constexpr const char* TYPE_NAME = "MissionManager";

  // Takes the score of every finished run from the player record's owner.
  MissionManager();

  platform::Task<void> Initialize(std::shared_ptr<IMissionDataProvider> provider);
  // Each replaces the run's amount of its objective type; uploads nothing.
  void SetActiveObjectiveScore(int amount);
  void SetActiveObjectiveCoin(int amount);
  void SetActiveObjectiveKillRobot(int amount);
  void SetActiveObjectiveKillBoss(int amount);
  void SetActiveObjectiveKillPinata(int amount);
  // The end of a run; this form keeps the amounts where they are.
  platform::Task<void> UpdatePlayerMissionProgress();
  // The run's amount of an objective type ("EarnScore", "EarnCoin", "KillRobot", "KillBoss", "KillPinata").
  std::optional<int> RunAmount(const std::string& objectiveType) const;

  bool Initialized() const { return initialized_; }
  const PlayerProgression& Progression() const { return progression_; }

 private:
  std::shared_ptr<IMissionDataProvider> provider_;
  bool initialized_ = false;
  LevelsConfiguration levels_;
  PlayerProgression progression_;
  void SetActiveObjectiveProgress(const std::string& objectiveType, int amount);

  std::map<std::string, int> runAmounts_;
};
