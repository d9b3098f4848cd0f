/*
 * Turns run results into mission progress and level-ups. It works on two records, the levels
 * configuration and the player's progression, and changes progress only while both are held.
 * During a run the setters write amounts per objective type into _playerActiveObjectiveProgress;
 * the end-of-run update folds them into the missions, saves and notifies. That map has to be
 * rebuilt whenever the missions change, because the setters ignore types that have no entry in it.
 */
#include "progression/MissionManager.h"

#include <algorithm>

#include "app/analytics/QyrAnalytics.h"
#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"
#include "progression/PlayFabMissionDataProvider.h"
#include "progression/RewardManager.h"

MissionManager::MissionManager() {
  // The score arrives through this event; coins and kills have to be passed to their own setters.
  UserDataManager::OnNewScoreEvent().Subscribe([this](std::int32_t score) { SetActiveObjectiveScore(score); });
}

platform::Task<void> MissionManager::Initialize(std::shared_ptr<IMissionDataProvider> provider) {
  if (!provider) {
    platform::LogError("MissionManager::Initialize : Data provider not set. Call SetDataProvider before initializing.");
    provider = std::make_shared<PlayFabMissionDataProvider>();
  }
  // Stored before the check below, so a second call still switches the provider used by later
  // saves, without reading the records again.
  _missionDataProvider = provider;
  if (_isInitialized) {
    platform::LogWarning("MissionManager::Initialize : Already initialized.");
    co_return;
  }
  co_await LoadAbsentRecords();
  // Set even when a read failed: ReloadAbsentRecords needs it before it will try again.
  _isInitialized = true;
}

platform::FireAndForget MissionManager::ReloadAbsentRecords() {
  // The loading_ test keeps two visits in quick succession from reading the same record twice at
  // once.
  if (!_isInitialized || loading_ || (_levelProgressionConfig && _playerProgression)) co_return;
  co_await LoadAbsentRecords();
  // Raised even if the read failed again, so listeners must cope with an absent progression.
  OnProgressionUpdated.Invoke();
}

platform::Task<void> MissionManager::LoadAbsentRecords() {
  loading_ = true;
  // Lowers the flag on every way out, early returns and exceptions included; left set, it would
  // block later reloads.
  struct EndLoading {
    bool& loading;
    ~EndLoading() { loading = false; }
  } endLoading{loading_};
  const bool hadBoth = _levelProgressionConfig && _playerProgression;
  // Only the absent record is read; fetching a held progression again would overwrite progress not
  // yet saved.
  if (!_levelProgressionConfig) co_await FetchLevelProgressionConfig();
  if (!_playerProgression) co_await FetchPlayerProgression();
  if (hadBoth || !_levelProgressionConfig || !_playerProgression) co_return;
  // Completions reached before a failed save, then a level's missions for a new player or a new level.
  ValidateMissionCompletion();
  // Filled only when empty, so missions already in progress are kept.
  if (_playerProgression->MissionProgressions.empty())
    _playerProgression->MissionProgressions = GetMissionsForLevel(_playerProgression->CurrentLevel);
  // Comes last because it takes its types from the missions still uncompleted after the steps
  // above.
  BuildDictionaryActiveObjectives();
}

platform::Task<void> MissionManager::FetchLevelProgressionConfig() {
  try {
    auto config = co_await _missionDataProvider->GetLevelsConfigurationAsync();
    // Thrown into the handler below, so missing data leaves the record absent like a failed read,
    // and it can be read again.
    if (!config) throw std::runtime_error("no title data \"levelDefinitionsLocalized\"");
    // Built aside and stored only after the last id proved unique; a duplicate leaves both the
    // mission map and the configuration as they were.
    std::map<std::string, MissionDefinition> missions;
    for (const auto& mission : config->Missions) {
      if (!missions.emplace(mission.UniqueMissionId, mission).second)
        throw std::runtime_error("mission id " + mission.UniqueMissionId + " defined twice");
    }
    _missions = std::move(missions);
    _levelProgressionConfig = std::move(*config);
  } catch (const std::exception& error) {
    platform::LogError("MissionManager::FetchLevelProgressionConfig : Error fetching LevelProgressionConfig: " +
                       std::string(error.what()));
  }
}

platform::Task<void> MissionManager::FetchPlayerProgression() {
  try {
    auto stored = co_await _missionDataProvider->GetPlayerLevelProgressionAsync();
    // Nothing stored means a new player, who starts from the defaults. A failed read leaves the
    // record absent instead, so no default record is saved over the real one.
    _playerProgression = stored ? std::move(*stored) : PlayerProgression{};
  } catch (const std::exception& error) {
    platform::LogError("MissionManager::FetchPlayerProgression : Error fetching PlayerProgression: " +
                       std::string(error.what()));
  }
}

void MissionManager::SetActiveObjectiveProgress(MissionObjectiveType type, int amount) {
  const auto found = _playerActiveObjectiveProgress.find(type);
  // The amount is replaced, not added: 30 followed by 50 leaves 50. A type without an entry is
  // dropped.
  if (found != _playerActiveObjectiveProgress.end()) found->second = amount;
}

void MissionManager::SetActiveObjectiveScore(int amount) {
  SetActiveObjectiveProgress(MissionObjectiveType::EarnScore, amount);
}

void MissionManager::SetActiveObjectiveCoin(int amount) {
  SetActiveObjectiveProgress(MissionObjectiveType::EarnCoin, amount);
}

void MissionManager::SetActiveObjectiveKillRobot(int amount) {
  SetActiveObjectiveProgress(MissionObjectiveType::KillRobot, amount);
}

void MissionManager::SetActiveObjectiveKillBoss(int amount) {
  SetActiveObjectiveProgress(MissionObjectiveType::KillBoss, amount);
}

void MissionManager::SetActiveObjectiveKillPinata(int amount) {
  SetActiveObjectiveProgress(MissionObjectiveType::KillPinata, amount);
}

void MissionManager::BuildDictionaryActiveObjectives() {
  // Discards the run amounts gathered so far.
  _playerActiveObjectiveProgress.clear();
  if (!_playerProgression) return;
  for (const auto& mission : _playerProgression->MissionProgressions) {
    const auto definition = _missions.find(mission.UniqueMissionId);
    if (definition == _missions.end()) {
      platform::LogError("MissionManager::UpdateActiveObjectives : Mission with ID " + mission.UniqueMissionId +
                         " not found");
      continue;
    }
    // Missions of the same type share one entry, and completed missions add none.
    if (!mission.MissionCompleted) _playerActiveObjectiveProgress[definition->second.Objective.ObjectiveType] = 0;
  }
}

void MissionManager::ValidateMissionCompletion() {
  for (auto& mission : _playerProgression->MissionProgressions) {
    const auto definition = _missions.find(mission.UniqueMissionId);
    if (definition == _missions.end()) {
      platform::LogError("MissionManager::ValidateMissionCompletion : Mission with ID " + mission.UniqueMissionId +
                         " not found");
      continue;
    }
    const int required = definition->second.Objective.RequiredAmount;
    // Stored progress of 12 against a requirement of 10 completes the mission and is cut to 10.
    // Nothing is saved here; that is left to the caller.
    if (!mission.MissionCompleted && mission.ObjectiveProgress >= required) CompleteMission(mission, required);
  }
}

void MissionManager::CompleteMission(PlayerMissionProgression& mission, int requiredAmount) {
  mission.ObjectiveProgress = requiredAmount;
  mission.MissionCompleted = true;
  // Reports the current level, so a completion has to be recorded before the level is raised.
  QyrAnalytics::MissionEvent("MissionCompleted", _playerProgression->CurrentLevel, mission.UniqueMissionId);
}

void MissionManager::ApplyRunAmount(PlayerMissionProgression& mission, const MissionObjectiveDefinition& objective) {
  int& amount = _playerActiveObjectiveProgress[objective.ObjectiveType];
  // With 100 required, a one-shot mission needs 100 in a single run: 60 leaves no trace. Otherwise
  // runs add up: 60 is stored, and a later 50 reaches 110, which completes at 100.
  const int reached = objective.IsOneShot ? amount : amount + mission.ObjectiveProgress;
  if (reached >= objective.RequiredAmount) {
    CompleteMission(mission, objective.RequiredAmount);
  } else if (!objective.IsOneShot) {
    mission.ObjectiveProgress = reached;
  }
  // A later mission of the same type gets nothing from this run.
  amount = 0;
}

void MissionManager::ValidateActiveObjectiveProgress() {
  auto& missions = _playerProgression->MissionProgressions;
  // The missions and run amounts are left alone, though the caller still goes on to save. The
  // empty list past the last level ends here too.
  if (missions.size() != ExpectedMissionCount) {
    platform::LogError("MissionManager::ValidateActiveObjectiveProgress : Expected " +
                       std::to_string(ExpectedMissionCount) + " missions, but found " +
                       std::to_string(missions.size()));
    return;
  }
  const LevelDefinition* level = FindLevel(_playerProgression->CurrentLevel);
  for (std::size_t index = 0; index < missions.size(); ++index) {
    auto& mission = missions[index];
    const auto definition = _missions.find(mission.UniqueMissionId);
    if (definition == _missions.end()) {
      platform::LogError("MissionManager::ValidateActiveObjectiveProgress : Mission with ID " +
                         mission.UniqueMissionId + " not found");
      // An id no longer defined is replaced by the level's mission at the same position, starting
      // at zero. It takes no part of this run.
      if (level && index < level->UniqueMissionIds.size())
        mission = PlayerMissionProgression{level->UniqueMissionIds[index], false, 0};
      continue;
    }
    if (!mission.MissionCompleted) ApplyRunAmount(mission, definition->second.Objective);
  }
  if (AllMissionsCompleted()) QyrAnalytics::MissionEvent("LevelCompleted", _playerProgression->CurrentLevel, "");
  // Zeroes the amounts for the next run, drops the types just completed and takes in any replaced
  // mission.
  BuildDictionaryActiveObjectives();
}

platform::Task<void> MissionManager::UpdatePlayerMissionProgress() {
  if (!RecordsHeld("MissionManager::UpdatePlayerMissionProgress")) co_return;
  ValidateActiveObjectiveProgress();
  co_await UpdateMissionProgress();
}

platform::Task<void> MissionManager::UpdateMissionProgress() {
  if (!_isInitialized) {
    platform::LogError("MissionManager::UpdateMissionProgress : Not initialized yet.");
    co_return;
  }
  // Also catches stored progress that already meets its requirement when the step before stopped
  // at the mission count.
  ValidateMissionCompletion();
  co_await SavePlayerProgression();
  // Raised whether or not the save succeeded; unsaved progress stays in memory and goes out with
  // the next save.
  OnProgressionUpdated.Invoke();
}

platform::Task<bool> MissionManager::SavePlayerProgression() {
  // A refusal and an exception both end as false, so callers have one failure to handle. The
  // progression must be held.
  try {
    if (co_await _missionDataProvider->SetPlayerLevelProgressionAsync(*_playerProgression)) co_return true;
    platform::LogError("MissionManager::SavePlayerProgression : Failed to save player progression");
  } catch (const std::exception& error) {
    platform::LogError("MissionManager::SavePlayerProgression : Error saving player progression: " +
                       std::string(error.what()));
  }
  co_return false;
}

platform::Task<void> MissionManager::LevelUpPlayer() {
  // A second claim while the first waits for its save ends here, before the guard exists, so it
  // cannot clear the first claim's flag.
  if (inLevelUpProcess) co_return;
  inLevelUpProcess = true;
  struct EndLevelUp {
    bool& inLevelUpProcess;
    ~EndLevelUp() { inLevelUpProcess = false; }
  } endLevelUp{inLevelUpProcess};
  if (!RecordsHeld("MissionManager::LevelUpPlayer")) co_return;
  if (!AllMissionsCompleted()) {
    platform::LogWarning("MissionManager::LevelUpPlayer : Cannot level up. Not all missions are completed.");
    co_return;
  }
  // Past the last level the list is empty, which would count as complete at every claim.
  if (PlayerIsMaxProgression()) {
    platform::LogWarning("MissionManager::LevelUpPlayer : Cannot level up. The player is past the last level.");
    co_return;
  }
  // Kept for the rollback, since the save takes the progression already changed.
  const int previousLevel = _playerProgression->CurrentLevel;
  auto previousMissions = _playerProgression->MissionProgressions;
  _playerProgression->CurrentLevel += 1;
  // Tested after the increment: with levels 1 to 10, leaving level 10 gives 11, and the list is
  // emptied rather than looked up.
  _playerProgression->MissionProgressions = PlayerIsMaxProgression()
                                                ? std::vector<PlayerMissionProgression>{}
                                                : GetMissionsForLevel(_playerProgression->CurrentLevel);
  // The reward is queued only after the save succeeded, so a rolled-back claim grants nothing.
  if (!co_await SavePlayerProgression()) {
    _playerProgression->CurrentLevel = previousLevel;
    _playerProgression->MissionProgressions = std::move(previousMissions);
    co_return;
  }
  // No rollback from here on, because the new level is already stored; an error is logged and
  // passed to the awaiting caller.
  try {
    RewardManager& rewards = RewardManager::Instance();
    rewards.AddRewardToQueue();
    rewards.CheckForPendingReward();
    // Rebuilt before listeners are told, so amounts for the new missions are accepted from then
    // on.
    BuildDictionaryActiveObjectives();
    OnProgressionUpdated.Invoke();
  } catch (const std::exception& error) {
    platform::LogError("MissionManager::LevelUpPlayer : Error after the level-up was saved: " +
                       std::string(error.what()));
    throw;
  }
}

bool MissionManager::RecordsHeld(const std::string& operation) const {
  if (!_levelProgressionConfig) {
    platform::LogError(operation + " : no levels configuration, nothing changed");
    return false;
  }
  if (!_playerProgression) {
    platform::LogError(operation + " : no player progression, nothing changed or saved");
    return false;
  }
  return true;
}

bool MissionManager::AllMissionsCompleted() const {
  const auto& missions = _playerProgression->MissionProgressions;
  // True for an empty list, and the progression must be held.
  return std::all_of(missions.begin(), missions.end(), [](const auto& mission) { return mission.MissionCompleted; });
}

bool MissionManager::PlayerIsMaxProgression() const {
  if (!_levelProgressionConfig || !_playerProgression || _levelProgressionConfig->Levels.empty()) return false;
  // Relies on the levels being listed in ascending order: with 10 as the last, a player at 11 is
  // past it and one at 10 is not.
  return _levelProgressionConfig->Levels.back().LevelNumber < _playerProgression->CurrentLevel;
}

const std::optional<PlayerProgression>& MissionManager::GetPlayerProgression() const {
  if (!_isInitialized) platform::LogError("MissionManager::GetPlayerProgression : Not initialized yet.");
  // Returned even when the error was logged. It refers to the live record, which later updates
  // change.
  return _playerProgression;
}

std::optional<MissionDefinition> MissionManager::GetMissionDefinition(const std::string& missionId) const {
  const auto found = _missions.find(missionId);
  if (found == _missions.end()) return std::nullopt;
  return found->second;
}

const LevelDefinition* MissionManager::FindLevel(int level) const {
  if (!_levelProgressionConfig) return nullptr;
  const auto& levels = _levelProgressionConfig->Levels;
  // Matched by level number, not position. The pointer leads into the held configuration and is
  // valid only while that stays in place.
  const auto found =
      std::find_if(levels.begin(), levels.end(), [&](const auto& entry) { return entry.LevelNumber == level; });
  return found == levels.end() ? nullptr : &*found;
}

std::vector<PlayerMissionProgression> MissionManager::GetMissionsForLevel(int level) const {
  std::vector<PlayerMissionProgression> missions;
  const LevelDefinition* definition = FindLevel(level);
  if (!definition) {
    platform::LogWarning("MissionManager::GetMissionsForLevel : No missions found for level " + std::to_string(level));
    return missions;
  }
  // Keeps the level's order, which the end-of-run update relies on when it replaces an unknown
  // mission by position.
  for (const auto& id : definition->UniqueMissionIds) missions.push_back(PlayerMissionProgression{id, false, 0});
  return missions;
}
