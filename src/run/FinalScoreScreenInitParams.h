#pragma once

#include <cstdint>

// What the results screen shows.
struct FinalScoreScreenInitParams {
  std::int32_t score = 0;
  bool isBest = false;
};
