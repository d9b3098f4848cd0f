#pragma once

#include <optional>

#include "platform/engine/Task.h"
#include "progression/LevelsConfiguration.h"
#include "progression/PlayerProgression.h"

// Where the mission owner reads and writes its records.
class IMissionDataProvider {
 public:
  virtual ~IMissionDataProvider() = default;
  virtual platform::Task<std::optional<LevelsConfiguration>> GetLevelsConfigurationAsync() = 0;
  virtual platform::Task<std::optional<PlayerProgression>> GetPlayerProgressionAsync() = 0;
  virtual platform::Task<bool> SetPlayerProgressionAsync(PlayerProgression progression) = 0;
};
