#pragma once

#include <cstdint>

#include "platform/engine/DateTime.h"

namespace platform {

// A device's clocks. The host advances them by frame; nothing here reads the wall clock.
class Time {
 public:
  Time(DateTime utcStart, double fixedDeltaTime);

  // Scaled frame time: unscaled × time scale; the fixed step inside FixedUpdate.
  float DeltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDeltaTime_ : deltaTime_); }
  double ScaledDelta() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  // Scaled time since start (stalls at time scale 0).
  double TimeSinceStart() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  // Real time since the device started, unaffected by the time scale.
  double RealtimeSinceStartup() const { return realTime_; }
  float FixedDeltaTime() const { return static_cast<float>(fixedDeltaTime_); }
  std::int64_t FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // 0 allowed; a negative scale is refused with an error log and changes nothing.
  void SetTimeScale(float scale);

  DateTime UtcNow() const { return utcStart_.AddSeconds(realTime_); }

  // Recorded for the host, which decides the real frame times.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
  static constexpr int NEVER_SLEEP = -1;
  int SleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

  // Engine side: starts a frame of the given unscaled length (seconds, not negative).
  void BeginFrame(double unscaledDelta);
  // Engine side: sets the frame time seen by FixedUpdate during a fixed step.
  void SetInFixedStep(bool inFixedStep) { inFixedStep_ = inFixedStep; }
  bool InFixedStep() const { return inFixedStep_; }

 private:
  DateTime utcStart_;
  double fixedDeltaTime_;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double realTime_ = 0;
  std::int64_t frameCount_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = -1;
  int sleepTimeout_ = -2;
  bool inFixedStep_ = false;
};

// The current device's clocks.
Time& CurrentTime();

}  // namespace platform
