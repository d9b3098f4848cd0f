#pragma once

#include <cstdint>

// What the run's end screen shows.
struct DeathScreenInitParams {
  std::int32_t score = 0;
  std::int32_t earnedCoins = 0;
  std::int32_t totalCoins = 0;
  bool fadeInOnShow = false;
  bool isBestScore = false;
};
