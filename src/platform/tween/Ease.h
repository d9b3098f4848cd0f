#pragma once

namespace platform::tween {

// The standard easing curves. OutQuad is the default of every tween; sequences default to Linear.
enum class Ease { Linear, OutQuad, InOutQuad, InOutSine, OutBack, InBack, OutElastic, OutBounce };

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// Overshoot of the back eases, and amplitude of the elastic one, when none is given.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;
// Period of the elastic ease, as a fraction of the duration, when none (0) is given.
inline constexpr float DEFAULT_ELASTIC_PERIOD = 0.3f;

// The eased fraction at t. t at or below 0 gives exactly 0, at or above 1 exactly 1.
// overshootOrAmplitude: the back overshoot, or the elastic amplitude (below 1 counts as 1);
// period: the elastic period as a fraction of the duration (0 means DEFAULT_ELASTIC_PERIOD).
float Evaluate(Ease ease, float t, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0);

const char* ToString(Ease ease);

}  // namespace platform::tween
