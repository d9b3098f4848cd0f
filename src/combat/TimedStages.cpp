/*
 * Plays the stages in a single coroutine, timing each from zero, so time overshot in one is not
 * carried into the next.
 */
#include "combat/TimedStages.h"

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

platform::Routine PlayTimedStages(std::vector<TimedStage> stages, StageClock clock) {
  for (const TimedStage& stage : stages) {
    double elapsed = 0;
    for (;;) {
      const float t = stage.duration > 0 ? platform::math::Clamp01(static_cast<float>(elapsed / stage.duration)) : 1.0f;
      if (stage.apply) stage.apply(t);
      // Tested after apply, so a stage that overshoots, say 0.6 s of 0.5, still receives exactly
      // 1.
      if (t >= 1) break;
      co_await platform::NextFrame{};
      const platform::Time& time = platform::CurrentTime();
      elapsed += clock == StageClock::Scaled ? time.ScaledDelta() : time.UnscaledDeltaTime();
    }
  }
}
