#pragma once

#include "platform/json/EnumNames.h"

// A chest's quality, and the result of each of its upgrade attempts. Stored and reported by member name.
enum class RewardQuality { Common = 0, Rare = 1, Epic = 2, Mythic = 3, Legendary = 4 };

template <>
struct platform::EnumNames<RewardQuality> {
  static constexpr EnumName<RewardQuality> NAMES[] = {{RewardQuality::Common, "Common"},
                                                      {RewardQuality::Rare, "Rare"},
                                                      {RewardQuality::Epic, "Epic"},
                                                      {RewardQuality::Mythic, "Mythic"},
                                                      {RewardQuality::Legendary, "Legendary"}};
};
