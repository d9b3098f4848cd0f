#pragma once

#include <optional>

#include "platform/engine/Task.h"
#include "progression/RewardData.h"
#include "progression/RewardProbabilities.h"

// Where the reward owner reads its odds and the player's pending chest and pity count.
class IRewardDataProvider {
 public:
  virtual ~IRewardDataProvider() = default;
  virtual platform::Task<std::optional<RewardProbabilities>> GetRewardProbabilitiesAsync() = 0;
  virtual platform::Task<std::optional<RewardData>> GetPlayerRewardQueueAsync() = 0;
  virtual platform::Task<int> GetPlayerPityProgressionAsync() = 0;
};
