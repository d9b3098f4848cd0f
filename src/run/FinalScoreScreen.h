#pragma once

#include "app/screens/QyrScreen.h"
#include "run/FinalScoreScreenInitParams.h"

// A results screen the registry holds; the run never shows it.
class FinalScoreScreen : public QyrScreen<FinalScoreScreenInitParams> {
 public:
  using InitParams = FinalScoreScreenInitParams;

  void Init(InitParams parameters) override;
};
