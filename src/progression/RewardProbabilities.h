#pragma once

#include "app/common/RewardQuality.h"
#include "platform/json/OrderedMap.h"
#include "progression/QualityUpgradeMatrix.h"
#include "progression/RewardContentProbabilities.h"

// The tables a chest roll reads (title data "rewardProbabilities"); the order of every map is the
// order the roll walks it in.
struct RewardProbabilities {
  platform::OrderedMap<RewardQuality, QualityUpgradeMatrix> QualityUpgradeMatrices;
  platform::OrderedMap<RewardQuality, RewardContentProbabilities> ContentMatrices;

  bool operator==(const RewardProbabilities&) const = default;

  template <class V>
  void Members(V& v) {
    v("QualityUpgradeMatrices", QualityUpgradeMatrices);
    v("ContentMatrices", ContentMatrices);
  }
};
