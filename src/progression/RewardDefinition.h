#pragma once

#include "app/common/CurrencyType.h"

// The reward configured for a level; the level-up grants a rolled chest instead.
struct RewardDefinition {
  CurrencyType RewardType = CurrencyType::SoftCurrency;
  int Amount = 0;

  template <class V>
  void Members(V& v) {
    v("rewardType", RewardType);
    v("amount", Amount);
  }
};
