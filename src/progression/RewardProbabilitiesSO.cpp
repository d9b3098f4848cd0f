/*
 * Fills the default chest tables from constant arrays and serves them through the provider
 * interface that RewardManager reads, without keeping any player data. The populate methods turn
 * array positions into map keys, so the key arrays and the constants have to stay in the same
 * order. The provider methods return tasks that are already finished: loads find no chest, and
 * writes succeed without effect.
 */
#include "progression/RewardProbabilitiesSO.h"

#include <array>

#include "platform/engine/Device.h"
#include "platform/json/Json.h"
#include "progression/RewardRandom.h"

namespace {

// Outer index of both constant tables and column index of the upgrade chances; the maps are filled
// in this order too.
constexpr std::array<RewardQuality, 5> QUALITIES = {RewardQuality::Common, RewardQuality::Rare, RewardQuality::Epic,
                                                    RewardQuality::Mythic, RewardQuality::Legendary};
// Column order of CONTENT; moving a member here without its column gives its range and weight to
// another type.
constexpr std::array<RewardContentType, 4> CONTENT_TYPES = {RewardContentType::SoftCurrency, RewardContentType::Sticker,
                                                            RewardContentType::ReviveToken,
                                                            RewardContentType::HardCurrency};

// Per current quality, per attempt 1 to 4: the chances of Common, Rare, Epic, Mythic, Legendary.
constexpr float UPGRADE_CHANCES[5][4][5] = {
    {{0.9f, 0.099f, 0.001f, 0, 0},
     {0.8f, 0.19f, 0.01f, 0, 0},
     {0.7f, 0.27f, 0.029f, 0.001f, 0},
     {0.7f, 0.27f, 0.029f, 0.001f, 0}},
    {{0, 1, 0, 0, 0}, {0, 0.8f, 0.19f, 0.01f, 0}, {0, 0.7f, 0.27f, 0.03f, 0}, {0, 0.7f, 0.27f, 0.029f, 0.001f}},
    {{0, 0, 1, 0, 0}, {0, 0, 0.9f, 0.1f, 0}, {0, 0, 0.8f, 0.2f, 0}, {0, 0, 0.7f, 0.29f, 0.01f}},
    {{0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0.85f, 0.15f}},
    {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
};

// Per final quality: SoftCurrency, Sticker, ReviveToken, HardCurrency.
constexpr RewardContentEntry CONTENT[5][4] = {
    {{30, 60, 0.4f}, {1, 3, 0.3f}, {1, 2, 0.2f}, {1, 5, 0.1f}},
    {{60, 120, 0.35f}, {2, 5, 0.3f}, {1, 3, 0.25f}, {2, 10, 0.15f}},
    {{120, 200, 0.3f}, {3, 7, 0.3f}, {2, 4, 0.3f}, {5, 20, 0.2f}},
    {{200, 300, 0.25f}, {5, 10, 0.25f}, {3, 6, 0.25f}, {10, 50, 0.25f}},
    {{300, 400, 0.2f}, {7, 15, 0.2f}, {5, 10, 0.3f}, {20, 100, 0.3f}},
};

}  // namespace

void RewardProbabilitiesSO::Reset() {
  PopulateQualityUpgradeMatrices();
  PopulateContentMatrices();
}

// Clears first, so that entries and their order from an earlier edit do not survive.
void RewardProbabilitiesSO::PopulateQualityUpgradeMatrices() {
  QualityUpgradeMatrices.Clear();
  for (std::size_t q = 0; q < QUALITIES.size(); ++q) {
    QualityUpgradeMatrix& matrix = QualityUpgradeMatrices[QUALITIES[q]];
    for (std::int32_t attempt = 1; attempt <= 4; ++attempt) {
      auto& row = matrix.AttemptMatrices[attempt].Probabilities;
      // Attempts are keyed from 1 but the array starts at 0: Common at attempt 3 reads
      // UPGRADE_CHANCES[0][2], whose Epic column gives 0.029.
      for (std::size_t r = 0; r < QUALITIES.size(); ++r) row[QUALITIES[r]] = UPGRADE_CHANCES[q][attempt - 1][r];
    }
  }
}

void RewardProbabilitiesSO::PopulateContentMatrices() {
  ContentMatrices.Clear();
  for (std::size_t q = 0; q < QUALITIES.size(); ++q) {
    auto& entries = ContentMatrices[QUALITIES[q]].RewardContentEntries;
    // Rare with HardCurrency reads CONTENT[1][3]: 2 to 10 at weight 0.15. The Rare weights add up
    // to 1.05, which is allowed because weights are relative.
    for (std::size_t t = 0; t < CONTENT_TYPES.size(); ++t) entries[CONTENT_TYPES[t]] = CONTENT[q][t];
  }
}

void RewardProbabilitiesSO::ForceSoftCurrencyProbabilityTo100() {
  RewardProbabilities forced;
  for (const auto& [quality, table] : ContentMatrices) {
    RewardContentProbabilities& copy = forced.ContentMatrices[quality];
    // Taken by value, so the weight can be changed without touching the table being read; the
    // amount range is carried over.
    for (auto [type, entry] : table.RewardContentEntries) {
      entry.Probability = type == RewardContentType::SoftCurrency ? 1.0f : 0.0f;
      copy.RewardContentEntries[type] = entry;
    }
  }
  // Only the content tables are moved: forced holds no upgrade matrices, and the asset keeps its
  // own.
  ContentMatrices = std::move(forced.ContentMatrices);
}

platform::Json RewardProbabilitiesSO::ToJsonValue() const {
  return platform::ToJson(RewardProbabilities{QualityUpgradeMatrices, ContentMatrices});
}

platform::Task<std::optional<RewardProbabilities>> RewardProbabilitiesSO::GetRewardUpgradeProbabilitiesAsync() {
  return platform::Task<std::optional<RewardProbabilities>>::FromResult(
      RewardProbabilities{QualityUpgradeMatrices, ContentMatrices});
}

// Finishes at once without an error, so RewardManager marks its chest as stored although a later
// load returns none.
platform::Task<void> RewardProbabilitiesSO::SetPlayerRewardQueueAsync(std::optional<RewardData>) {
  return platform::Task<void>::Completed();
}

platform::Task<std::optional<RewardData>> RewardProbabilitiesSO::GetPlayerRewardQueueAsync() {
  return platform::Task<std::optional<RewardData>>::FromResult(std::nullopt);
}

platform::Task<std::int32_t> RewardProbabilitiesSO::GetPlayerPityProgression() {
  if (!random_) random_ = std::make_unique<RewardRandom>(platform::Device::Current().NextSeed());
  // Drawn anew at each call; the result, 7 at most because the upper bound is exclusive, stays
  // under the manager's threshold of 10.
  return platform::Task<std::int32_t>::FromResult(random_->Range(0, 8));
}

platform::Task<void> RewardProbabilitiesSO::SetPlayerPityProgression(std::int32_t) {
  return platform::Task<void>::Completed();
}

// RewardManager takes the empty answer for a chest that was already redeemed: it logs a warning,
// drops its own copy and keeps its pity count.
platform::Task<std::optional<RewardData>> RewardProbabilitiesSO::RedeemPendingRewardAsync() {
  return platform::Task<std::optional<RewardData>>::FromResult(std::nullopt);
}
