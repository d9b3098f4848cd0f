#pragma once

#include "app/screens/QyrScreen.h"
#include "run/PauseScreenInitParams.h"

// The run's pause screen: score, earned coins and whether the mate paused, with resume and leave.
class PauseScreen : public QyrScreen<PauseScreenInitParams> {
 public:
  using InitParams = PauseScreenInitParams;

  void Init(InitParams parameters) override;
  void Show() override;
  void Hide() override;
};
