#pragma once

#include <cstdint>

// What the run's pause screen shows.
struct PauseScreenInitParams {
  std::int32_t score = 0;
  std::int32_t earnedCoins = 0;
  bool pausedByMate = false;
};
