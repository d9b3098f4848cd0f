#pragma once

#include "app/screens/QyrScreen.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "run/FinalScoreScreenInitParams.h"

// A results screen the registry holds; the run never shows it.
class FinalScoreScreen : public QyrScreen<FinalScoreScreenInitParams> {
 public:
  using InitParams = FinalScoreScreenInitParams;

  // Editor.
  platform::Ref<platform::ui::Text> _scoreText;
  // Shown for a best score.
  platform::Ref<platform::ui::Text> _bestScoreText;

  void Init(InitParams parameters) override;
};
