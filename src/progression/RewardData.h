#pragma once

#include "app/common/RewardContentType.h"
#include "app/common/RewardQuality.h"

// A reward chest offered to the player (player data "playerRewardQueue").
struct RewardData {
  RewardContentType contentType = RewardContentType::SoftCurrency;
  RewardQuality quality = RewardQuality::Common;
  int quantity = 0;

  template <class V>
  void Members(V& v) {
    v("contentType", contentType);
    v("quality", quality);
    v("quantity", quantity);
  }
};
