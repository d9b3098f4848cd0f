#pragma once

#include <optional>

#include "platform/engine/Task.h"
#include "progression/LevelsConfiguration.h"
#include "progression/PlayerProgression.h"

// Where the mission owner reads and writes its records. A missing key reads as none; a backend or format
// error faults the task.
class IMissionDataProvider {
 public:
  virtual ~IMissionDataProvider() = default;
  virtual platform::Task<std::optional<LevelsConfiguration>> GetLevelsConfigurationAsync() = 0;
  virtual platform::Task<std::optional<PlayerProgression>> GetPlayerLevelProgressionAsync() = 0;
  virtual platform::Task<bool> SetPlayerLevelProgressionAsync(PlayerProgression progression) = 0;
};
