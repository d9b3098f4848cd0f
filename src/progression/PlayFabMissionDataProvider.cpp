/*
 * Forwards mission reads and writes to QyrPlayFabAPI: the level configuration comes from title
 * data, the player's progression from player data. The tasks are returned directly, without
 * caching or checks of their own.
 */
#include "progression/PlayFabMissionDataProvider.h"

#include "online/QyrPlayFabAPI.h"

platform::Task<std::optional<LevelsConfiguration>> PlayFabMissionDataProvider::GetLevelsConfigurationAsync() {
  return QyrPlayFabAPI::TitleData::GetLevelsConfigurationAsync();
}

platform::Task<std::optional<PlayerProgression>> PlayFabMissionDataProvider::GetPlayerLevelProgressionAsync() {
  return QyrPlayFabAPI::PlayerData::GetPlayerLevelProgressionAsync();
}

platform::Task<bool> PlayFabMissionDataProvider::SetPlayerLevelProgressionAsync(PlayerProgression progression) {
  return QyrPlayFabAPI::PlayerData::SetPlayerLevelProgressionAsync(progression);
}
