#pragma once

#include "platform/json/JsonTypes.h"

// Title data "rewardProbabilities": the chest odds, kept as the backend holds them.
struct RewardProbabilities {
  platform::Json QualityUpgradeMatrices;
  platform::Json ContentMatrices;

  template <class V>
  void Members(V& v) {
    v("QualityUpgradeMatrices", QualityUpgradeMatrices);
    v("ContentMatrices", ContentMatrices);
  }
};
