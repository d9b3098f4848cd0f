#include "progression/MissionManager.h"

#include "online/UserDataManager.h"
#include "platform/engine/Logger.h"
#include "progression/PlayFabMissionDataProvider.h"

MissionManager::MissionManager() {
  UserDataManager::OnNewScoreEvent().Subscribe([this](std::int32_t score) { SetActiveObjectiveScore(score); });
}

platform::Task<void> MissionManager::Initialize(std::shared_ptr<IMissionDataProvider> provider) {
  if (!provider) {
    platform::LogError("MissionManager::Initialize : Data provider not set. Call SetDataProvider before initializing.");
    provider = std::make_shared<PlayFabMissionDataProvider>();
  }
  provider_ = provider;
  if (initialized_) {
    platform::LogWarning("MissionManager::Initialize : Already initialized.");
    co_return;
  }
  try {
    if (auto levels = co_await provider->GetLevelsConfigurationAsync()) levels_ = std::move(*levels);
  } catch (const std::exception& error) {
    platform::LogError("MissionManager::Initialize : failed to load the level configuration: " +
                       std::string(error.what()));
  }
  try {
    if (auto progression = co_await provider->GetPlayerProgressionAsync()) progression_ = *progression;
  } catch (const std::exception& error) {
    platform::LogError("MissionManager::Initialize : failed to load the player progression: " +
                       std::string(error.what()));
  }
  initialized_ = true;
}

void MissionManager::SetActiveObjectiveProgress(const std::string& objectiveType, int amount) {
  runAmounts_[objectiveType] = amount;
}

void MissionManager::SetActiveObjectiveScore(int amount) {
  SetActiveObjectiveProgress("EarnScore", amount);
}

void MissionManager::SetActiveObjectiveCoin(int amount) {
  SetActiveObjectiveProgress("EarnCoin", amount);
}

void MissionManager::SetActiveObjectiveKillRobot(int amount) {
  SetActiveObjectiveProgress("KillRobot", amount);
}

void MissionManager::SetActiveObjectiveKillBoss(int amount) {
  SetActiveObjectiveProgress("KillBoss", amount);
}

void MissionManager::SetActiveObjectiveKillPinata(int amount) {
  SetActiveObjectiveProgress("KillPinata", amount);
}

platform::Task<void> MissionManager::UpdatePlayerMissionProgress() {
  co_return;
}

std::optional<int> MissionManager::RunAmount(const std::string& objectiveType) const {
  const auto found = runAmounts_.find(objectiveType);
  if (found == runAmounts_.end()) return std::nullopt;
  return found->second;
}
