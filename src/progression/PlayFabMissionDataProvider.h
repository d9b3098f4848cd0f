#pragma once

#include "progression/IMissionDataProvider.h"

// The mission records in the backend's title and player data.
class PlayFabMissionDataProvider : public IMissionDataProvider {
 public:
  platform::Task<std::optional<LevelsConfiguration>> GetLevelsConfigurationAsync() override;
  platform::Task<std::optional<PlayerProgression>> GetPlayerProgressionAsync() override;
  platform::Task<bool> SetPlayerProgressionAsync(PlayerProgression progression) override;
};
