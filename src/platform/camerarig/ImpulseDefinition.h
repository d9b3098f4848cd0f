#pragma once

#include "platform/engine/Vector3.h"

namespace platform::camerarig {

// The shape of one impulse: a fixed waveform scaled by the velocity and the gains, full until
// the decay starts, then falling to zero at the end of the duration. Times in scaled seconds.
struct ImpulseDefinition {
  float amplitudeGain = 1;
  float frequencyGain = 1;
  float impulseDuration = 0.2f;
  // The last part of the duration over which the shake falls to zero; at most the duration.
  float decayTime = 0.1f;
  Vector3 defaultVelocity{0, -1, 0};

  // Throws std::invalid_argument naming the bad field: a gain negative or not finite, a duration
  // not above 0, a decay time negative or longer than the duration, a velocity not finite.
  void Validate() const;
  // The offset at seconds since the impulse started for a velocity; zero outside [0, duration).
  Vector3 OffsetAt(double seconds, Vector3 velocity) const;
};

}  // namespace platform::camerarig
