#include "progression/PlayFabMissionDataProvider.h"

#include "online/QyrPlayFabAPI.h"

platform::Task<std::optional<LevelsConfiguration>> PlayFabMissionDataProvider::GetLevelsConfigurationAsync() {
  return QyrPlayFabAPI::TitleData::GetLevelsConfigurationAsync();
}

platform::Task<std::optional<PlayerProgression>> PlayFabMissionDataProvider::GetPlayerProgressionAsync() {
  return QyrPlayFabAPI::PlayerData::GetPlayerLevelProgressionAsync();
}

platform::Task<bool> PlayFabMissionDataProvider::SetPlayerProgressionAsync(PlayerProgression progression) {
  return QyrPlayFabAPI::PlayerData::SetPlayerLevelProgressionAsync(progression);
}
