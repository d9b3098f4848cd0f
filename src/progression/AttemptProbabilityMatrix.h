#pragma once

#include "app/common/RewardQuality.h"
#include "platform/json/OrderedMap.h"

// One upgrade attempt's chances of each quality, walked in stored order; not normalised.
struct AttemptProbabilityMatrix {
  platform::OrderedMap<RewardQuality, float> Probabilities;

  bool operator==(const AttemptProbabilityMatrix&) const = default;

  template <class V>
  void Members(V& v) {
    v("Probabilities", Probabilities);
  }
};
