#pragma once

#include <memory>
#include <optional>

#include "app/common/JsonConfigAsset.h"
#include "platform/json/OrderedMap.h"
#include "progression/IRewardDataProvider.h"
#include "progression/IRewardRandom.h"
#include "progression/RewardProbabilities.h"

// The editor's copy of the chest tables, filled with the default tables when created or reset;
// also a reward store without a backend.
class RewardProbabilitiesSO : public JsonConfigAsset, public IRewardDataProvider {
 public:
  RewardProbabilitiesSO() { Reset(); }

  platform::OrderedMap<RewardQuality, QualityUpgradeMatrix> QualityUpgradeMatrices;
  platform::OrderedMap<RewardQuality, RewardContentProbabilities> ContentMatrices;

  // The editor's reset: the default tables.
  void Reset();
  void PopulateQualityUpgradeMatrices();
  void PopulateContentMatrices();
  // Every content table gives coins: SoftCurrency weighs 1, every other entry 0.
  void ForceSoftCurrencyProbabilityTo100();

  std::string FullTypeName() const override { return "RewardProbabilitiesSO"; }
  platform::Json ToJsonValue() const override;

  // The local store: the asset's tables, no chest, a pity count from 0 to 7; writes do nothing.
  platform::Task<std::optional<RewardProbabilities>> GetRewardUpgradeProbabilitiesAsync() override;
  platform::Task<void> SetPlayerRewardQueueAsync(std::optional<RewardData> rewardData) override;
  platform::Task<std::optional<RewardData>> GetPlayerRewardQueueAsync() override;
  platform::Task<std::int32_t> GetPlayerPityProgression() override;
  platform::Task<void> SetPlayerPityProgression(std::int32_t pityProgression) override;
  // No chest is ever stored, so none is redeemed.
  platform::Task<std::optional<RewardData>> RedeemPendingRewardAsync() override;

 private:
  std::unique_ptr<IRewardRandom> random_;
};
