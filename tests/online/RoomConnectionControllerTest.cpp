/*
 * Drives the room connection of one device through connects, wanted disconnects and simulated
 * drops, and checks when the controller retries and when it gives up. Tests watch its state, two
 * of its events and the counters kept by the driver. An unexpected drop starts a wait, the wait
 * ends in a new attempt, and each failed attempt leads to a longer wait until the allowed number
 * is used up. Times are harness seconds, so the expected waits are compared to within two frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OnlineTestSupport.h"
#include "platform/engine/Time.h"

namespace online::testing {
namespace {

using State = RoomConnectionController::StateEnum;
constexpr const char* ROOM = "ABC234#1.4.2";
constexpr double FRAME = 1.0 / 60.0;

struct ConnectionFixture : OnlineFixture {
  ConnectionFixture() : OnlineFixture(Config(1)) {}

  void ConnectAndWait(const std::string& room = ROOM) {
    On(0, [&] { Controller(0).Connect(room); });
    harness.StepUntil([&] { return Controller(0).CurrentState() == State::Connected; }, 5, "connected");
  }
  // The controller still reports while the harness shuts its devices down.
  ~ConnectionFixture() {
    // This body runs before the vectors and the base fixture are destroyed, so the handlers that
    // capture this are gone before their targets are.
    On(0, [&] {
      Controller(0).OnPotentialRoomOwnerChangeEvent.Clear();
      Controller(0).OnUnexpectedDisconnectEvent.Clear();
    });
  }
  // Times (harness seconds) of every attempt start and every unexpected report.
  void Record() {
    On(0, [&] {
      Controller(0).OnPotentialRoomOwnerChangeEvent.Subscribe([this] { attempts.push_back(harness.Now()); });
      Controller(0).OnUnexpectedDisconnectEvent.Subscribe([this] { drops.push_back(harness.Now()); });
    });
  }
  std::vector<double> attempts;
  std::vector<double> drops;
};

TEST(RoomConnectionControllerTest, BlankRoomIdsChangeNothing) {
  // A fresh fixture for each id keeps the log and the counters of one case from satisfying the
  // next.
  for (const std::string id : {"", "   ", "\t \n"}) {
    ConnectionFixture f;
    f.On(0, [&] { f.Controller(0).Connect(id); });
    f.harness.StepFor(0.5);
    EXPECT_EQ(f.Controller(0).CurrentState(), State::Disconnected) << "'" << id << "'";
    EXPECT_EQ(f.Controller(0).CurrentRoomId(), "");
    // The owner-change event marks the start of an attempt, so zero means the blank id was turned
    // away before one began.
    EXPECT_EQ(f.Driver(0)->ownerChangeEvents, 0);
    EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "RoomConnectionController::Connect : roomId is empty"));
  }
}

TEST(RoomConnectionControllerTest, ConnectWhileConnectedMovesRoomsWithoutCountingADrop) {
  ConnectionFixture f;
  f.ConnectAndWait();
  f.On(0, [&] { f.Controller(0).Connect("XYZ987#1.4.2"); });
  // The call is reported as an error and still carried out: the old room is left and the new one
  // joined.
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error,
                                "current state is Connected, please disconnect before trying to connect"));
  f.harness.StepUntil([&] { return f.Controller(0).CurrentState() == State::Connected; }, 5, "second room");
  // Longer than the first retry wait of two seconds, so a retry started by mistake would show up
  // in the checks below.
  f.harness.StepFor(5);
  EXPECT_EQ(f.Realtime(0)->RoomName(), "XYZ987#1.4.2");
  EXPECT_EQ(f.Driver(0)->unexpectedEvents, 0);
  // One for each Connect; a retry would have made it three.
  EXPECT_EQ(f.Driver(0)->ownerChangeEvents, 2);
  EXPECT_FALSE(f.Controller(0).IsRetrying());
}

TEST(RoomConnectionControllerTest, WantedDisconnectThenConnectAtOnceIsNoDrop) {
  ConnectionFixture f;
  f.ConnectAndWait();
  f.On(0, [&] {
    // Both calls run with no step between them, so leaving the first room must not be taken for a
    // drop once the second connection is under way.
    f.Controller(0).Disconnect();
    f.Controller(0).Connect("XYZ987#1.4.2");
  });
  f.harness.StepFor(6);
  EXPECT_EQ(f.Controller(0).CurrentState(), State::Connected);
  EXPECT_EQ(f.Realtime(0)->RoomName(), "XYZ987#1.4.2");
  EXPECT_EQ(f.Driver(0)->unexpectedEvents, 0);
  EXPECT_EQ(f.Driver(0)->ownerChangeEvents, 2);
}

TEST(RoomConnectionControllerTest, DisconnectWithNothingHeldEndsDisconnected) {
  ConnectionFixture f;
  f.On(0, [&] { f.Controller(0).Disconnect(); });
  EXPECT_TRUE(f.Controller(0).IsDisconnected());
  f.On(0, [&] { f.Controller(0).Connect(ROOM); });
  // A Disconnect with no room held must leave a state from which Connect starts without complaint.
  EXPECT_FALSE(f.Log(0).Contains(platform::LogType::Error, "current state is"));
}

TEST(RoomConnectionControllerTest, ADropReconnectsToTheSameRoomAfterTwoUnscaledSeconds) {
  ConnectionFixture f;
  f.ConnectAndWait();
  f.Record();
  // A paused game must not stretch the wait.
  f.On(0, [] { platform::Device::Current().GetTime().SetTimeScale(0); });
  const double dropAt = f.harness.Now();
  f.On(0, [&] { f.Controller(0).SimulateUnWantedDisconnection(); });
  // The drop is reported inside the simulating call, before the harness takes a step.
  EXPECT_EQ(f.drops.size(), 1u);
  f.harness.StepUntil([&] { return f.Controller(0).CurrentState() == State::Connected; }, 5, "reconnected");
  ASSERT_EQ(f.attempts.size(), 1u);
  EXPECT_NEAR(f.attempts[0] - dropAt, 2.0, 2 * FRAME);
  EXPECT_EQ(f.Realtime(0)->RoomName(), ROOM);
  // The first connection and the reconnection. Success also ends the retry cycle and puts the wait
  // back to its first value.
  EXPECT_EQ(f.Driver(0)->connectedEvents, 2);
  EXPECT_FALSE(f.Controller(0).IsRetrying());
  EXPECT_EQ(f.Controller(0).RetryTimer(), RoomConnectionController::FIRST_RETRY_TIMER);
}

TEST(RoomConnectionControllerTest, FailedAttemptsWaitLongerEachTimeThenGiveUp) {
  ConnectionFixture f;
  f.ConnectAndWait();
  platform::room::RoomClientConfig quickFail;
  // A short timeout keeps the whole cycle well inside the 20 seconds stepped below. With the drop
  // at 0, the attempts start at about 2.0 and 6.0, fail at about 2.5 and 6.5, and the controller
  // gives up at about 11.5.
  quickFail.connectTimeout = 0.5;
  f.On(0, [&] { f.Realtime(0)->Configure(quickFail); });
  f.Record();
  f.harness.SetRoomLinkCut(0, true);
  f.On(0, [&] { f.Controller(0).SimulateUnWantedDisconnection(); });
  f.harness.StepFor(20);

  // max 3, increment 1.5: two attempts, 2.0 s after the drop and 3.5 s after the first failure.
  ASSERT_EQ(f.attempts.size(), 2u);
  // The drop itself and one report for each of the two failed attempts.
  ASSERT_EQ(f.drops.size(), 3u);
  EXPECT_NEAR(f.attempts[0] - f.drops[0], 2.0, 2 * FRAME);
  EXPECT_NEAR(f.attempts[1] - f.drops[1], 3.5, 2 * FRAME);
  EXPECT_FALSE(f.Controller(0).IsRetrying());
  // Giving up clears the count and the wait, so a later drop begins again from the first retry.
  EXPECT_EQ(f.Controller(0).CurrentRetryAmount(), 0);
  EXPECT_EQ(f.Controller(0).RetryTimer(), RoomConnectionController::FIRST_RETRY_TIMER);
  EXPECT_TRUE(f.Controller(0).IsDisconnected());
}

TEST(RoomConnectionControllerTest, GiveUpComesAfterTheLastWait) {
  ConnectionFixture f;
  f.ConnectAndWait();
  platform::room::RoomClientConfig quickFail;
  quickFail.connectTimeout = 0.5;
  f.On(0, [&] { f.Realtime(0)->Configure(quickFail); });
  f.Record();
  f.harness.SetRoomLinkCut(0, true);
  f.On(0, [&] { f.Controller(0).SimulateUnWantedDisconnection(); });
  f.harness.StepUntil([&] { return f.drops.size() == 3; }, 20, "third report");
  const double lastReport = f.harness.Now();
  f.harness.StepUntil([&] { return !f.Controller(0).IsRetrying(); }, 10, "give-up");
  // The waits grow by 1.5 each time: 2.0, 3.5, then 5.0. The last one runs its full length but
  // ends in giving up and not in a third attempt.
  EXPECT_NEAR(f.harness.Now() - lastReport, 5.0, 2 * FRAME);
}

TEST(RoomConnectionControllerTest, MaxOneMakesNoAttempt) {
  platform::sim::HarnessConfig config = OnlineFixture::Config(1);
  OnlineFixture f(config);
  f.On(0, [&] {
    // The maximum also counts the final wait, so 3 allows two attempts and 1 allows none.
    f.Driver(0)->controller = std::make_unique<RoomConnectionController>(f.Realtime(0), 1, 1.5f);
    f.Driver(0)->controller->Connect(ROOM);
  });
  f.harness.StepUntil([&] { return f.Controller(0).CurrentState() == State::Connected; }, 5, "connected");
  // Shared with the handler because this test uses the plain fixture, which does not clear the
  // handler. The fixture outlives the test's other locals, and a plain int could be gone when a
  // late event arrives.
  auto attempts = std::make_shared<int>(0);
  f.On(0, [&] {
    f.Controller(0).OnPotentialRoomOwnerChangeEvent.Subscribe([attempts] { ++*attempts; });
    f.Controller(0).SimulateUnWantedDisconnection();
  });
  EXPECT_TRUE(f.Controller(0).IsRetrying());
  // Even with no attempt to make, the controller stays in the retrying state for the first
  // two-second wait.
  f.harness.StepFor(2.0 + 2 * FRAME);
  EXPECT_FALSE(f.Controller(0).IsRetrying());
  f.harness.StepFor(5);
  EXPECT_EQ(*attempts, 0);
  EXPECT_TRUE(f.Controller(0).IsDisconnected());
}

TEST(RoomConnectionControllerTest, ConnectStopsAPendingRetry) {
  ConnectionFixture f;
  f.ConnectAndWait();
  f.On(0, [&] { f.Controller(0).SimulateUnWantedDisconnection(); });
  ASSERT_TRUE(f.Controller(0).IsRetrying());
  f.On(0, [&] { f.Controller(0).Connect("XYZ987#1.4.2"); });
  // The pending retry ends within the Connect call itself, before time moves on.
  EXPECT_FALSE(f.Controller(0).IsRetrying());
  // Recording starts after the explicit Connect, so an entry here could come only from a leftover
  // retry. Eight seconds is well past the two-second wait.
  f.Record();
  f.harness.StepFor(8);
  EXPECT_TRUE(f.attempts.empty());
  EXPECT_EQ(f.Realtime(0)->RoomName(), "XYZ987#1.4.2");
  EXPECT_EQ(f.Controller(0).CurrentState(), State::Connected);
}

TEST(RoomConnectionControllerTest, MissingRoomComponentLeavesTheControllerInert) {
  OnlineFixture f(OnlineFixture::Config(1));
  f.On(0, [] {
    // Built around an empty reference: Connect and Update must both return without using it, and
    // the ten seconds passed to Update exceed the first retry wait.
    RoomConnectionController controller(platform::Ref<QyrRealtime>(), 3, 1.5f);
    controller.Connect(ROOM);
    controller.Update(10);
  });
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error, "realtimeComponent was null"));
}

}  // namespace
}  // namespace online::testing
