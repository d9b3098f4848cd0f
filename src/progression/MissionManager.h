#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "progression/IMissionDataProvider.h"
#include "progression/MissionObjectiveType.h"

// The levels and missions owner: turns each run's results into mission progress, saves the progression and
// levels the player up. Either record is absent while its read has failed; nothing is saved then, and the
// lobby's next visit reads it again.
class MissionManager : public Singleton<MissionManager> {
 public:
  static constexpr const char* TYPE_NAME = "MissionManager";
  static constexpr int ExpectedMissionCount = 3;

  // Takes the score of every finished run from the player record's owner.
  MissionManager();

  // Stores the provider and, once, reads both records (failures logged, the record left absent).
  platform::Task<void> Initialize(std::shared_ptr<IMissionDataProvider> provider);
  // Reads again whichever record an earlier read left absent; nothing when both are held or a read runs.
  platform::FireAndForget ReloadAbsentRecords();

  // Each replaces the run amount of its type when an uncompleted current mission has it; uploads nothing.
  void SetActiveObjectiveScore(int amount);
  void SetActiveObjectiveCoin(int amount);
  void SetActiveObjectiveKillRobot(int amount);
  void SetActiveObjectiveKillBoss(int amount);
  void SetActiveObjectiveKillPinata(int amount);
  // The end of a run: applies the run amounts, saves and raises OnProgressionUpdated.
  platform::Task<void> UpdatePlayerMissionProgress();
  // The reward card's claim: the next level once all missions are complete, rolled back when the save fails.
  platform::Task<void> LevelUpPlayer();

  bool PlayerIsMaxProgression() const;
  // Absent when its read failed.
  const std::optional<PlayerProgression>& GetPlayerProgression() const;
  std::optional<MissionDefinition> GetMissionDefinition(const std::string& missionId) const;

  bool Initialized() const { return _isInitialized; }
  // Raised after an end-of-run update and after a saved level-up.
  platform::Event<> OnProgressionUpdated;

 private:
  platform::Task<void> LoadAbsentRecords();
  platform::Task<void> FetchLevelProgressionConfig();
  platform::Task<void> FetchPlayerProgression();
  void SetActiveObjectiveProgress(MissionObjectiveType type, int amount);
  void BuildDictionaryActiveObjectives();
  void ValidateMissionCompletion();
  void ValidateActiveObjectiveProgress();
  void ApplyRunAmount(PlayerMissionProgression& mission, const MissionObjectiveDefinition& objective);
  void CompleteMission(PlayerMissionProgression& mission, int requiredAmount);
  platform::Task<void> UpdateMissionProgress();
  platform::Task<bool> SavePlayerProgression();
  std::vector<PlayerMissionProgression> GetMissionsForLevel(int level) const;
  const LevelDefinition* FindLevel(int level) const;
  bool AllMissionsCompleted() const;
  // Both records held; otherwise logs why the operation does nothing.
  bool RecordsHeld(const std::string& operation) const;

  bool _isInitialized = false;
  std::optional<LevelsConfiguration> _levelProgressionConfig;
  std::optional<PlayerProgression> _playerProgression;
  std::map<std::string, MissionDefinition> _missions;
  std::map<MissionObjectiveType, int> _playerActiveObjectiveProgress;
  std::shared_ptr<IMissionDataProvider> _missionDataProvider;
  bool inLevelUpProcess = false;
  bool loading_ = false;
};
