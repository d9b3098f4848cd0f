/*
 * Advances a device's clocks one frame at a time, keeping scaled and unscaled time side by side.
 */
#include "platform/engine/Time.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Device.h"

namespace platform {

Time::Time(DateTime utcStart, double fixedDeltaTime) : utcStart_(utcStart), fixedDeltaTime_(fixedDeltaTime) {}

void Time::SetTimeScale(float scale) {
  // The negated test also refuses NaN.
  if (!(scale >= 0)) {
    LogError("Time::SetTimeScale : refused time scale " + std::to_string(scale) + ", it must be 0 or more");
    return;
  }
  timeScale_ = scale;
}

void Time::BeginFrame(double unscaledDelta) {
  if (!(unscaledDelta >= 0)) throw std::invalid_argument("Time::BeginFrame : frame time must not be negative");
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  // A scale set mid-frame first counts here, at the next frame: 0.02 s at scale 0.5 adds 0.01 to
  // time_ and 0.02 to realTime_.
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDelta;
  realTime_ += unscaledDelta;
  time_ += deltaTime_;
}

Time& CurrentTime() {
  return Device::Current().GetTime();
}

}  // namespace platform
