#pragma once

#include <vector>

#include "platform/camerarig/ImpulseDefinition.h"
#include "platform/engine/Vector3.h"

namespace platform::camerarig {

// One generated impulse: where and when it started (scaled seconds), with what velocity.
struct Impulse {
  ImpulseDefinition definition;
  Vector3 position;
  Vector3 velocity;
  double startTime = 0;
};

// The current device's impulses; every listener of the device hears all of them.
class ImpulseManager {
 public:
  static ImpulseManager& Current();

  // Starts an impulse now (the device's scaled time).
  void Add(const ImpulseDefinition& definition, Vector3 position, Vector3 velocity);
  // The summed offset of the impulses running now; ended ones are dropped.
  Vector3 OffsetNow();
  // Impulses still running or not yet dropped, oldest first.
  const std::vector<Impulse>& Impulses() const { return impulses_; }

 private:
  std::vector<Impulse> impulses_;
};

}  // namespace platform::camerarig
