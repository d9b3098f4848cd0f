#pragma once

// Configuration asset of the easing toward a value the other device owns; callers clamp
// lerpSpeed × scaled frame time and smoothing to [0, 1].
class NetworkSmoothingMovementConfig {
 public:
  float _smoothing = 1;
  float _lerpSpeed = 10;

  float smoothing() const { return _smoothing; }
  float lerpSpeed() const { return _lerpSpeed; }

  template <class V>
  void Members(V& v) {
    v("smoothing", _smoothing);
    v("lerpSpeed", _lerpSpeed);
  }
};
