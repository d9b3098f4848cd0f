#pragma once

#include "progression/IRewardDataProvider.h"

// The reward records in the backend's title and player data.
class PlayFabRewardDataProvider : public IRewardDataProvider {
 public:
  platform::Task<std::optional<RewardProbabilities>> GetRewardProbabilitiesAsync() override;
  platform::Task<std::optional<RewardData>> GetPlayerRewardQueueAsync() override;
  platform::Task<int> GetPlayerPityProgressionAsync() override;
};
