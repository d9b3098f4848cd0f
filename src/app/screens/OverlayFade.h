#pragma once

#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/CanvasGroup.h"

// Overlay fades run on real time in ticks of 0.01 s, changing the alpha by 0.01 / fadeTime a tick for
// fadeTime / 0.01 ticks, so that pauses and slow motion do not slow them.
namespace OverlayFade {

inline constexpr float TICK = 0.01f;

// A fade time above 0, or one tick after an error naming the owner.
float CheckedFadeTime(float fadeTime, const char* owner);

// The fade itself; afterTick, when given, runs after each change of the alpha.
platform::Routine Run(platform::Ref<platform::ui::CanvasGroup> group, bool fadeIn, float fadeTime,
                      std::function<void(float alpha)> afterTick = {});

}  // namespace OverlayFade
