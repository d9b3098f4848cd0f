#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Task.h"
#include "progression/RewardData.h"
#include "progression/RewardProbabilities.h"

// The reward store: the roll's tables, the player's pending chest and pity count. A failed read or
// write fails its task.
class IRewardDataProvider {
 public:
  virtual ~IRewardDataProvider() = default;
  // None when the store holds no tables.
  virtual platform::Task<std::optional<RewardProbabilities>> GetRewardUpgradeProbabilitiesAsync() = 0;
  // None stores the JSON value null.
  virtual platform::Task<void> SetPlayerRewardQueueAsync(std::optional<RewardData> rewardData) = 0;
  virtual platform::Task<std::optional<RewardData>> GetPlayerRewardQueueAsync() = 0;
  virtual platform::Task<std::int32_t> GetPlayerPityProgression() = 0;
  virtual platform::Task<void> SetPlayerPityProgression(std::int32_t pityProgression) = 0;
  // In one step: credits the stored chest, stores its pity count and clears it. The chest redeemed,
  // or none when none was stored (nothing credited).
  virtual platform::Task<std::optional<RewardData>> RedeemPendingRewardAsync() = 0;
};
