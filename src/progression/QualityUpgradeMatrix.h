#pragma once

#include <cstdint>

#include "platform/json/OrderedMap.h"
#include "progression/AttemptProbabilityMatrix.h"

// The upgrade chances of a chest at one quality, by attempt number (1 to 4).
struct QualityUpgradeMatrix {
  platform::OrderedMap<std::int32_t, AttemptProbabilityMatrix> AttemptMatrices;

  bool operator==(const QualityUpgradeMatrix&) const = default;

  template <class V>
  void Members(V& v) {
    v("AttemptMatrices", AttemptMatrices);
  }
};
