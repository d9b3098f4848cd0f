#pragma once

#include "progression/IRewardDataProvider.h"

// The reward store in the backend's title and player data; redemption is the backend's
// "RedeemPendingReward" function.
class PlayFabRewardDataProvider : public IRewardDataProvider {
 public:
  platform::Task<std::optional<RewardProbabilities>> GetRewardUpgradeProbabilitiesAsync() override;
  platform::Task<void> SetPlayerRewardQueueAsync(std::optional<RewardData> rewardData) override;
  platform::Task<std::optional<RewardData>> GetPlayerRewardQueueAsync() override;
  platform::Task<std::int32_t> GetPlayerPityProgression() override;
  platform::Task<void> SetPlayerPityProgression(std::int32_t pityProgression) override;
  platform::Task<std::optional<RewardData>> RedeemPendingRewardAsync() override;
};
