/*
 * Declares the kinds of chest content and the table that pairs each with its text name.
 */
#pragma once

#include "platform/json/EnumNames.h"

// What a reward chest holds. Stored and reported by member name.
enum class RewardContentType { SoftCurrency = 0, Sticker = 1, ReviveToken = 2, HardCurrency = 3 };

template <>
struct platform::EnumNames<RewardContentType> {
  // Changing a string here breaks the match with values already stored under it, and a new kind
  // needs its own entry.
  static constexpr EnumName<RewardContentType> NAMES[] = {{RewardContentType::SoftCurrency, "SoftCurrency"},
                                                          {RewardContentType::Sticker, "Sticker"},
                                                          {RewardContentType::ReviveToken, "ReviveToken"},
                                                          {RewardContentType::HardCurrency, "HardCurrency"}};
};
