#pragma once

#include <cstdint>

// How many enemies a wave may hold.
struct EnemyAmountRange {
  std::int32_t min = 0;
  std::int32_t max = 0;
};
