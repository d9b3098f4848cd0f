#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RoomTestSupport.h"
#include "platform/room/RoomClock.h"

namespace platform::room::testing {
namespace {

TEST(RoomClockTest, CorrectionsAreSlewedNeverStepped) {
  RoomClock clock(0.1);
  clock.AddSample(0.0, 0.2, 10.0);  // room time 10.1 at local 0.2
  EXPECT_DOUBLE_EQ(clock.Advance(0.2), 10.1);
  // A better sample says the clock is 0.05 s ahead: it slows down instead of going back.
  clock.AddSample(1.0, 1.0, 10.85);
  double last = clock.Now();
  for (double t = 0.2 + 1.0 / 60; t < 2.0; t += 1.0 / 60) {
    const double now = clock.Advance(t);
    EXPECT_GT(now, last);
    EXPECT_GE(now - last, 0.9 / 60 - 1e-9);
    last = now;
  }
  EXPECT_NEAR(clock.Now(), 2.0 + 9.85, 1e-6);
  // Far behind (back from the background): steps forward at once.
  clock.AddSample(100.0, 100.0, 200.0);
  EXPECT_DOUBLE_EQ(clock.Advance(100.0), 200.0);
}

TEST(RoomClockTest, TwoClientsAgreeUnderLatencyAndJitter) {
  // Round trips of 80 to 120 ms: 40 ms each way plus up to 20 ms of jitter.
  RoomFixture f(2, {.latency = 0.04, .jitter = 0.02});
  f.ConnectAll();
  f.Settle(3);
  double worst = 0;
  double worstServer = 0;
  std::vector<double> last(2, -1);
  for (int frame = 0; frame < 60 * 30; ++frame) {
    f.harness.Step();
    const double a = f.Client(0)->GetCurrentRoomTime();
    const double b = f.Client(1)->GetCurrentRoomTime();
    worst = std::max(worst, std::fabs(a - b));
    // The server's own time at this step is exact; the clients sample theirs in the same step.
    worstServer = std::max(worstServer, std::fabs(a - f.harness.RoomServer().RoomTime("ABC234#1.4.2")));
    for (int i = 0; i < 2; ++i) {
      const double now = f.Client(i)->GetCurrentRoomTime();
      EXPECT_GT(now, last[static_cast<std::size_t>(i)]);
      last[static_cast<std::size_t>(i)] = now;
    }
  }
  RecordProperty("worst_disagreement_ms", std::to_string(worst * 1000));
  std::printf("room clock: worst disagreement between the two clients %.3f ms, against the server %.3f ms\n",
              worst * 1000, worstServer * 1000);
  EXPECT_LT(worst, 0.02);
  EXPECT_GT(f.Client(0)->GetRoomPing(), 0.09f);
  EXPECT_LT(f.Client(0)->GetRoomPing(), 0.15f);
}

}  // namespace
}  // namespace platform::room::testing
