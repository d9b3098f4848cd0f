#pragma once

#include <cstdint>

#include "app/screens/QyrScreen.h"

struct PauseScreenInitParams {
  std::int32_t score = 0;
  std::int32_t coins = 0;
  bool pausedByMate = false;
};

// The run's pause screen: score, earned coins and whether the mate paused, with resume and leave.
class PauseScreen : public QyrScreen<PauseScreenInitParams> {
 public:
  using InitParams = PauseScreenInitParams;

  void Init(InitParams parameters) override;
  void Show() override;
  void Hide() override;
};
