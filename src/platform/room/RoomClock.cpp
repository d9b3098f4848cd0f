#include "platform/room/RoomClock.h"

#include <algorithm>

namespace platform::room {

namespace {
// A target further ahead than this is stepped to at once (first sync, return from the background).
constexpr double STEP_FORWARD_BEYOND = 1.0;
}  // namespace

void RoomClock::Reset() {
  samples_.clear();
  started_ = false;
  shown_ = -1;
  smoothedRtt_ = -1;
}

void RoomClock::AddSample(double sentLocal, double receivedLocal, double roomTime) {
  const double rtt = std::max(0.0, receivedLocal - sentLocal);
  // The server stamped its time somewhere in the round trip; the middle is the best guess.
  samples_.push_back({rtt, roomTime + rtt / 2 - receivedLocal});
  while (samples_.size() > window_) samples_.pop_front();
  smoothedRtt_ = smoothedRtt_ < 0 ? rtt : smoothedRtt_ + (rtt - smoothedRtt_) * 0.125;
}

double RoomClock::TargetOffset() const {
  // The newest of the shortest round trips: an old sample may predate a pause of the host.
  const Sample* best = &samples_.front();
  for (const auto& sample : samples_) {
    if (sample.rtt <= best->rtt) best = &sample;
  }
  return best->offset;
}

double RoomClock::BestRoundTrip() const {
  if (samples_.empty()) return -1;
  return std::min_element(samples_.begin(), samples_.end(),
                          [](const Sample& a, const Sample& b) { return a.rtt < b.rtt; })
      ->rtt;
}

double RoomClock::Advance(double localNow) {
  if (samples_.empty()) return shown_;
  const double target = localNow + TargetOffset();
  if (!started_) {
    started_ = true;
    shown_ = target;
    lastLocal_ = localNow;
    return shown_;
  }
  const double dt = std::max(0.0, localNow - lastLocal_);
  lastLocal_ = localNow;
  const double free = shown_ + dt;
  const double error = target - free;
  if (error > STEP_FORWARD_BEYOND) {
    shown_ = target;
  } else {
    shown_ = free + std::clamp(error, -maxSlew_ * dt, maxSlew_ * dt);
  }
  return shown_;
}

}  // namespace platform::room
