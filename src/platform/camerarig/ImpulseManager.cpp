/*
 * Keeps the device's running impulses and sums their offsets on request. Adding and reading use
 * the same scaled clock, so an impulse's age is a plain difference.
 */
#include "platform/camerarig/ImpulseManager.h"

#include <algorithm>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Time.h"

namespace platform::camerarig {
namespace {
DeviceLocal<ImpulseManager> current;
}  // namespace

ImpulseManager& ImpulseManager::Current() {
  return *current;
}

void ImpulseManager::Add(const ImpulseDefinition& definition, Vector3 position, Vector3 velocity) {
  impulses_.push_back({definition, position, velocity, CurrentTime().TimeSinceStart()});
}

Vector3 ImpulseManager::OffsetNow() {
  const double now = CurrentTime().TimeSinceStart();
  // Uses the same end as OffsetAt, which gives zero from there on: an impulse of 0.25 s started at
  // 10 goes at 10.25.
  std::erase_if(impulses_, [now](const Impulse& impulse) {
    return now - impulse.startTime >= impulse.definition.impulseDuration;
  });
  Vector3 sum;
  for (const Impulse& impulse : impulses_)
    sum += impulse.definition.OffsetAt(now - impulse.startTime, impulse.velocity);
  return sum;
}

}  // namespace platform::camerarig
