/*
 * Steps a canvas group's alpha in a coroutine, with a check that keeps the fade time usable as a
 * divisor.
 */
#include "app/screens/OverlayFade.h"

#include <string>

#include "platform/engine/Logger.h"

namespace OverlayFade {

float CheckedFadeTime(float fadeTime, const char* owner) {
  if (fadeTime > 0) return fadeTime;
  platform::LogError(std::string(owner) + " : fade time must be above 0, fading in one tick");
  return TICK;
}

platform::Routine Run(platform::Ref<platform::ui::CanvasGroup> group, bool fadeIn, float fadeTime,
                      std::function<void(float alpha)> afterTick) {
  // With fadeTime 0.5 the step is 0.02 over about fifty ticks; the one-tick fallback of 0.01 gives
  // a step of 1.
  const float step = TICK / fadeTime;
  for (float counter = 0; counter < fadeTime; counter += TICK) {
    // Tested after each wait, because the group can be destroyed while the routine is suspended.
    if (!group) co_return;
    group->SetAlpha(group->Alpha() + (fadeIn ? step : -step));
    if (afterTick) afterTick(group->Alpha());
    co_await platform::WaitForSecondsRealtime{TICK};
  }
}

}  // namespace OverlayFade
