#pragma once

#include <cstdint>

#include "app/screens/QyrScreen.h"

struct DeathScreenInitParams {
  std::int32_t score = 0;
  std::int32_t earnedCoins = 0;
  std::int32_t totalCoins = 0;
  bool isBestScore = false;
};

// The run's end screen: score, coins and the best-score mark, with the return to the lobby.
class DeathScreen : public QyrScreen<DeathScreenInitParams> {
 public:
  using InitParams = DeathScreenInitParams;

  void Init(InitParams parameters) override;
  void Show() override;
};
