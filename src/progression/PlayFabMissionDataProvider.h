#pragma once

#include "progression/IMissionDataProvider.h"

// The mission records in the backend's title and player data.
class PlayFabMissionDataProvider : public IMissionDataProvider {
 public:
  platform::Task<std::optional<LevelsConfiguration>> GetLevelsConfigurationAsync() override;
  platform::Task<std::optional<PlayerProgression>> GetPlayerLevelProgressionAsync() override;
  platform::Task<bool> SetPlayerLevelProgressionAsync(PlayerProgression progression) override;
};
