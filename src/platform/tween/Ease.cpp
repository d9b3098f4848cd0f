/*
 * Maps a tween's time fraction to an eased fraction, settling both ends before any curve runs so
 * rounding cannot leave the result short of 1.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace platform::tween {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    // Centres this arc on its low point, t = 0.545, where the value is 0.75; both its ends reach
    // 1.
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude, float period) {
  float p = period > 0 ? period : DEFAULT_ELASTIC_PERIOD;
  float a = amplitude;
  float s;
  // asin(1 / a) needs a of at least 1; either shift makes the sine term -1 at t = 0, so the curve
  // starts at 0.
  if (a < 1) {
    a = 1;
    s = p / 4;
  } else {
    s = p / (2 * PI) * std::asin(1 / a);
  }
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * PI) / p) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  // The negated test also sends NaN to 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float s = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1);
    case Ease::OutBack: {
      float u = t - 1;
      // With s = 1.70158, t = 0.5 gives 1.088, past the target; InBack mirrors it with -0.088.
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutElastic: return OutElastic(t, overshootOrAmplitude, period);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

const char* ToString(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InOutSine: return "InOutSine";
    case Ease::OutBack: return "OutBack";
    case Ease::InBack: return "InBack";
    case Ease::OutElastic: return "OutElastic";
    case Ease::OutBounce: return "OutBounce";
  }
  return "?";
}

}  // namespace platform::tween
