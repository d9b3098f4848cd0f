/*
 * Builds keyframed curves and evaluates them with cubic Hermite segments. The constructor and
 * AddKey both keep the keys sorted with finite times, which Evaluate's binary search relies on.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

// A NaN time would break the ordering that the sort and the searches need.
void CheckTime(const Keyframe& key) {
  if (!std::isfinite(key.time)) throw std::invalid_argument("AnimationCurve: key time must be finite");
}

bool EarlierThan(float t, const Keyframe& key) {
  return t < key.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  for (const Keyframe& key : keys_) CheckTime(key);
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero in the slope below.
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  float slope = (v1 - v0) / (t1 - t0);
  // With both inner tangents equal to the slope, the cubic reduces to a straight line.
  return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return Linear(t0, value, t1, value);
}

void AnimationCurve::AddKey(Keyframe key) {
  CheckTime(key);
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key.time, EarlierThan), key);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  // The negated test also catches NaN, which would otherwise reach the search.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // keys_[i].time <= t < keys_[i + 1].time, so the segment has a positive length.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, EarlierThan);
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  // Either infinite tangent makes a step; the formula below would give infinity or NaN.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  float dt = k1.time - k0.time;
  float s = (t - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are per unit of time while s runs from 0 to 1, hence the factor dt. EaseInOut(0, 0,
  // 2, 10) at t = 0.5 has s = 0.25 and h01 = 0.15625, which gives 1.5625.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace platform
