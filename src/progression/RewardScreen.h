#pragma once

#include "app/screens/QyrScreen.h"
#include "progression/RewardData.h"

struct RewardScreenInitParams {
  // A copy of the offered chest.
  RewardData rewardData;
};

// The chest-opening screen.
class RewardScreen : public QyrScreen<RewardScreenInitParams> {
 public:
  using InitParams = RewardScreenInitParams;

  void Init(InitParams parameters) override;
};
