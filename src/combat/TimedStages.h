#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Routine.h"

// One stage of a timed animation: apply(t) once a frame, t rising from 0 to 1 over the duration.
struct TimedStage {
  float duration = 0;  // seconds; not above 0 applies 1 at once
  std::function<void(float t)> apply;
};

enum class StageClock { Scaled, Unscaled };

// Plays the stages one after the other as a routine: the first applies t = 0 at once, each later one in the
// frame the one before applied 1; then each frame adds that clock's frame time.
platform::Routine PlayTimedStages(std::vector<TimedStage> stages, StageClock clock);
