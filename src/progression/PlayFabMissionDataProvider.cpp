#include "progression/PlayFabMissionDataProvider.h"

#include "progression/BackendRecordAccess.h"

platform::Task<std::optional<LevelsConfiguration>> PlayFabMissionDataProvider::GetLevelsConfigurationAsync() {
  return BackendRecordAccess::ReadTitleRecord<LevelsConfiguration>("levelDefinitionsLocalized");
}

platform::Task<std::optional<PlayerProgression>> PlayFabMissionDataProvider::GetPlayerProgressionAsync() {
  return BackendRecordAccess::ReadPlayerRecord<PlayerProgression>("playerLevelProgression");
}

platform::Task<bool> PlayFabMissionDataProvider::SetPlayerProgressionAsync(PlayerProgression progression) {
  co_await BackendRecordAccess::WritePlayerData("playerLevelProgression", platform::ToJsonText(progression));
  co_return true;
}
