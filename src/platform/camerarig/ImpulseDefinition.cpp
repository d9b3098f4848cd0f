/*
 * Checks an impulse's settings and computes its offset at a given moment, as velocity times gain,
 * envelope and wave. The result depends only on the fields and arguments, so the same inputs give
 * the same shake.
 */
#include "platform/camerarig/ImpulseDefinition.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Math.h"

namespace platform::camerarig {
namespace {

void Require(bool ok, const char* field, const char* rule, float value) {
  if (!ok) {
    throw std::invalid_argument(std::string("ImpulseDefinition : ") + field + " must be " + rule + ", got " +
                                std::to_string(value));
  }
}

// A fixed sum of sines at unrelated frequencies (Hz at frequency gain 1): irregular to the eye,
// the same on every device.
float Wave(double seconds) {
  // The weights add up to 1, so the wave stays within about -1 to 1; at time 0 it is 0.6 + 0.1 =
  // 0.7, so an impulse starts with a jolt, not from rest.
  constexpr double TWO_PI = 6.283185307179586;
  return static_cast<float>(0.6 * std::cos(TWO_PI * 9.0 * seconds) + 0.3 * std::sin(TWO_PI * 14.3 * seconds) +
                            0.1 * std::cos(TWO_PI * 23.7 * seconds));
}

}  // namespace

void ImpulseDefinition::Validate() const {
  Require(std::isfinite(amplitudeGain) && amplitudeGain >= 0, "amplitudeGain", "finite and not negative",
          amplitudeGain);
  Require(std::isfinite(frequencyGain) && frequencyGain >= 0, "frequencyGain", "finite and not negative",
          frequencyGain);
  Require(std::isfinite(impulseDuration) && impulseDuration > 0, "impulseDuration", "finite and above 0",
          impulseDuration);
  // Checked after the duration, which is its upper bound.
  Require(std::isfinite(decayTime) && decayTime >= 0 && decayTime <= impulseDuration, "decayTime",
          "in [0, impulseDuration]", decayTime);
  for (float component : {defaultVelocity.x, defaultVelocity.y, defaultVelocity.z}) {
    Require(std::isfinite(component), "defaultVelocity", "finite", component);
  }
}

Vector3 ImpulseDefinition::OffsetAt(double seconds, Vector3 velocity) const {
  // Written as a negation so that NaN also gives zero.
  if (!(seconds >= 0) || seconds >= impulseDuration) return Vector3::Zero();
  double untilEnd = impulseDuration - seconds;
  // With a duration of 0.2 and a decay of 0.1, 0.15 s in leaves 0.05 s and an envelope of 0.5. A
  // decay of 0 takes the first branch, as the time left is above 0 here, so nothing divides by
  // zero.
  float envelope = untilEnd >= decayTime ? 1.0f : static_cast<float>(untilEnd / decayTime);
  return velocity * (amplitudeGain * envelope * Wave(seconds * frequencyGain));
}

}  // namespace platform::camerarig
