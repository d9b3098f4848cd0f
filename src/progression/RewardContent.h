#pragma once

#include <cstdint>

#include "app/common/RewardContentType.h"

// The drawn content of a chest: what it holds and how many.
struct RewardContent {
  RewardContentType ContentType = RewardContentType::SoftCurrency;
  std::int32_t Amount = 0;

  bool operator==(const RewardContent&) const = default;
};
