#pragma once

#include <cstdint>
#include <memory>

#include "app/common/RewardQuality.h"
#include "platform/engine/Event.h"
#include "progression/IRewardRandom.h"
#include "progression/RewardContent.h"
#include "progression/RewardProbabilities.h"

// One chest while it is rolled: upgrade attempts that may raise its quality, with a pity rule after
// a run of common attempts, then the content drawn from its final quality's table.
class Reward {
 public:
  // Throws std::invalid_argument without tables.
  Reward(RewardQuality initialQuality, std::shared_ptr<const RewardProbabilities> probabilities,
         std::int32_t consecutiveCommonAttempts, std::int32_t maxAttemptCount, std::int32_t pityThreshold,
         IRewardRandom& random);

  // One attempt; the last one also draws the content. Throws std::out_of_range when the final
  // quality has no content table or the drawn type no entry.
  void AttemptUpgrade();
  std::int32_t GetConsecutiveCommonAttempts() const { return _consecutiveCommonAttempts; }
  bool CanAttempt() const { return AttemptCount <= _maxAttemptCount; }

  RewardQuality Quality;
  RewardContent Content;
  std::int32_t AttemptCount = 0;

  platform::Event<std::int32_t> OnAttemptsChanged;
  platform::Event<RewardQuality> OnQualityChanged;
  platform::Event<const RewardContent&> OnRewardContentChanged;

 private:
  RewardQuality DetermineNewQuality();
  RewardQuality GetProbabilisticQuality();
  RewardQuality GetPityQuality();
  void UpdateQuality(RewardQuality rolled);
  void UpdateConsecutiveCommonAttempts(RewardQuality rolled);
  void GenerateRewardContent();

  std::int32_t _maxAttemptCount;
  std::int32_t _pityThreshold;
  std::shared_ptr<const RewardProbabilities> _probabilities;
  std::int32_t _consecutiveCommonAttempts;
  bool _isPityActive = false;
  bool _hasAppliedRarePity = false;
  IRewardRandom& _random;
};
