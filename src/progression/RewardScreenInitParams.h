#pragma once

#include "progression/RewardData.h"

// What the chest-opening screen opens.
struct RewardScreenInitParams {
  // A copy of the offered chest.
  RewardData rewardData;
};
