#pragma once

// Tuning asset of the death sequence's timings, in seconds, and its slowed-down time scale.
struct DeathTimersData {
  float slowedDownTimeScale = 0;
  float slowDownTransitionDuration = 0;
  float stoppedTransitionDuration = 0;
  float deathScreensCanvasFadeInDuration = 0;
};
