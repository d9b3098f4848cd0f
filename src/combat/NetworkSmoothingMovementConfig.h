#pragma once

#include "platform/engine/Math.h"

// Configuration asset of the easing toward a value the other device owns; callers clamp
// lerpSpeed × scaled frame time and smoothing to [0, 1].
class NetworkSmoothingMovementConfig {
 public:
  float _smoothing = 1;
  float _lerpSpeed = 10;

  float smoothing() const { return _smoothing; }
  float lerpSpeed() const { return _lerpSpeed; }

  // One frame's step from current toward target, deltaTime in scaled seconds.
  float Ease(float current, float target, float deltaTime) const {
    const float a = platform::math::Clamp01(_lerpSpeed * deltaTime);
    const float s = platform::math::Clamp01(_smoothing);
    return platform::math::Lerp(current, platform::math::Lerp(current, target, a), s);
  }

  template <class V>
  void Members(V& v) {
    v("smoothing", _smoothing);
    v("lerpSpeed", _lerpSpeed);
  }
};
