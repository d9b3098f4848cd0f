#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// One key of a curve. Tangents are slopes (value per unit time); an infinite tangent makes the
// segment on that side a step that holds the earlier key's value.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A keyframed curve: cubic Hermite between keys, clamped to the first and last value outside them.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (stably). Throws std::invalid_argument for a non-finite time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1); a single key when t0 == t1.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1) with zero slope at both ends; a single key when t0 == t1.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // The value held from t0 to t1 (and, clamped, everywhere).
  static AnimationCurve Constant(float t0, float t1, float value);

  // The curve's value at time t; 0 for a curve without keys, the first key's value for NaN.
  float Evaluate(float t) const;

  // Inserts a key in time order, after any key of equal time. Throws as the constructor does.
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& Keys() const { return keys_; }
  std::size_t Length() const { return keys_.size(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace platform
