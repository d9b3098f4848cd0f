#pragma once

#include <deque>

namespace platform::room {

// A client's estimate of its room's time base. Each round trip gives an offset sample; the
// sample of the shortest recent round trip is the target, and the shown time slews toward it
// (at most maxSlew seconds per second), so it never goes back and never jumps within a session
// except forward after a long gap.
class RoomClock {
 public:
  explicit RoomClock(double maxSlew = 0.1, std::size_t window = 16) : maxSlew_(maxSlew), window_(window) {}

  void Reset();
  // A round trip: sent and received on the local clock, the room's time as the server stamped it.
  void AddSample(double sentLocal, double receivedLocal, double roomTime);
  // Advances to a local time; returns the room time shown for this frame.
  double Advance(double localNow);
  bool HasTime() const { return started_; }
  double Now() const { return shown_; }
  // Round trip of the chosen sample, in seconds; -1 without one.
  double BestRoundTrip() const;
  double SmoothedRoundTrip() const { return smoothedRtt_; }

 private:
  struct Sample {
    double rtt;
    double offset;
  };
  double TargetOffset() const;

  double maxSlew_;
  std::size_t window_;
  std::deque<Sample> samples_;
  bool started_ = false;
  double shown_ = -1;
  double lastLocal_ = 0;
  double smoothedRtt_ = -1;
};

}  // namespace platform::room
