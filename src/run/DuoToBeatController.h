#pragma once

#include "platform/engine/Component.h"

// The HUD's widget of the next duo to beat on the leaderboard.
class DuoToBeatController : public platform::Component {
 public:
  void Init();
  // The widget's rival comes with the duo leaderboard; until then the score has nothing to pass.
  void OnScoreChanged(int /*score*/) {}
};
