#pragma once

#include "platform/json/EnumNames.h"
#include "progression/RewardContentType.h"
#include "progression/RewardQuality.h"

template <>
struct platform::EnumNames<RewardContentType> {
  static constexpr EnumName<RewardContentType> NAMES[] = {{RewardContentType::SoftCurrency, "SoftCurrency"},
                                                          {RewardContentType::Sticker, "Sticker"},
                                                          {RewardContentType::ReviveToken, "ReviveToken"},
                                                          {RewardContentType::HardCurrency, "HardCurrency"}};
};

template <>
struct platform::EnumNames<RewardQuality> {
  static constexpr EnumName<RewardQuality> NAMES[] = {{RewardQuality::Common, "Common"},
                                                      {RewardQuality::Rare, "Rare"},
                                                      {RewardQuality::Epic, "Epic"},
                                                      {RewardQuality::Mythic, "Mythic"},
                                                      {RewardQuality::Legendary, "Legendary"}};
};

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
