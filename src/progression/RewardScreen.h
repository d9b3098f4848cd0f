#pragma once

#include "app/screens/QyrScreen.h"
#include "progression/RewardScreenInitParams.h"

// The chest-opening screen.
class RewardScreen : public QyrScreen<RewardScreenInitParams> {
 public:
  using InitParams = RewardScreenInitParams;

  void Init(InitParams parameters) override;
};
