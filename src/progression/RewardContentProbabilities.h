#pragma once

#include "app/common/RewardContentType.h"
#include "platform/json/OrderedMap.h"
#include "progression/RewardContentEntry.h"

// The content table of a chest that ends at one quality, walked in stored order.
struct RewardContentProbabilities {
  platform::OrderedMap<RewardContentType, RewardContentEntry> RewardContentEntries;

  bool operator==(const RewardContentProbabilities&) const = default;

  template <class V>
  void Members(V& v) {
    v("RewardContentEntries", RewardContentEntries);
  }
};
