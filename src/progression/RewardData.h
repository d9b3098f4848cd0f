#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/common/RewardContentType.h"
#include "app/common/RewardQuality.h"

// A rolled chest as it waits to be opened (player data "playerRewardQueue").
struct RewardData {
  static constexpr std::size_t ATTEMPT_COUNT = 4;

  RewardContentType _rewardType = RewardContentType::SoftCurrency;
  // The chest's quality after each of its four attempts; never decreasing, the last is the final one.
  std::vector<RewardQuality> _rewardResults = std::vector<RewardQuality>(ATTEMPT_COUNT);
  std::int32_t _rewardQuantity = 0;
  // The consecutive-common count after the fourth attempt, stored when the chest is redeemed.
  std::int32_t _newPityProgression = 0;

  bool operator==(const RewardData&) const = default;
  // A stored chest is read whole or refused: one result per attempt.
  bool HasAllResults() const { return _rewardResults.size() == ATTEMPT_COUNT; }

  template <class V>
  void Members(V& v) {
    v("_rewardType", _rewardType);
    v("_rewardResults", _rewardResults);
    v("_rewardQuantity", _rewardQuantity);
    v("_newPityProgression", _newPityProgression);
  }
};
