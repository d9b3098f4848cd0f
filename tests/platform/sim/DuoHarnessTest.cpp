/*
 * Checks a harness that runs several simulated devices, a network, a room server and a backend on
 * one simulated clock. Stepping the harness moves time at 60 frames a second, and code that relies
 * on the current device runs inside On. The first tests cover stepping, the step limit and
 * delivery order. The others restart a device and check what survives (name, prefs, link cut,
 * backend account) and what does not (statics, frame count, session, pending calls).
 */
#include <gtest/gtest.h>

#include "platform/backend/BackendClient.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/room/RoomServer.h"
#include "platform/room/RoomTestSupport.h"
#include "platform/sim/DuoHarness.h"

namespace platform::sim {
namespace {

TEST(DuoHarnessTest, StepsEveryDeviceOnOneClock) {
  int installed = 0;
  // The constructor runs install once per device, which registers the scene that startScene names;
  // the count of 3 is reached before the first step.
  DuoHarness harness({.devices = 3,
                      .install =
                          [&](Device& device) {
                            ++installed;
                            device.GetEngine().RegisterScene("App", [](Scene&) { SceneObject::Create("AppRoot"); });
                          },
                      .startScene = "App"});
  EXPECT_EQ(installed, 3);
  harness.StepFor(1.0);
  EXPECT_NEAR(harness.Now(), 1.0, 1e-9);
  for (int i = 0; i < harness.DeviceCount(); ++i) {
    harness.On(i, [](Device& device) {
      EXPECT_EQ(device.GetTime().FrameCount(), 60);
      EXPECT_TRUE(device.GetEngine().Find("AppRoot"));
    });
  }
  EXPECT_EQ(harness.GetDevice(0).Name(), "A");
  EXPECT_EQ(harness.GetDevice(1).Name(), "B");
  EXPECT_NE(harness.GetDevice(0).NextSeed(), harness.GetDevice(1).NextSeed());
}

TEST(DuoHarnessTest, StepUntilFailsWithAClearMessageOnceTheLimitPasses) {
  DuoHarness harness({});
  int frames = 0;
  // The condition is asked until it holds and not again after that: the 11th call is the first
  // with frames above 10, so frames ends at 11.
  harness.StepUntil([&] { return ++frames > 10; }, 5.0, "ten frames");
  EXPECT_EQ(frames, 11);
  // Caught by hand, not with EXPECT_THROW, because the message itself is checked: it must carry
  // both the wait's name and its limit.
  try {
    harness.StepUntil([] { return false; }, 0.5, "the mate to arrive");
    FAIL() << "no error";
  } catch (const StepLimitError& error) {
    EXPECT_NE(std::string(error.what()).find("'the mate to arrive' did not happen within 0.5 s"), std::string::npos);
  }
}

TEST(DuoHarnessTest, EachStepDeliversWhatTheNetworkHoldsBeforeTheDeviceFrames) {
  DuoHarness harness({.network = {.latency = 0.05}});
  net::NetworkModel& network = harness.Network();
  std::vector<std::int64_t> arrivedAtFrame;
  // 0.05 s of latency is three frames of 1/60 s, so the packet is due in the third step. The
  // handler then reads 2, the frames finished so far; it would read 3 if the devices ran before
  // the network.
  const net::EndpointId to = network.AddEndpoint(
      "to", [&](net::Packet&&) { arrivedAtFrame.push_back(harness.GetDevice(0).GetTime().FrameCount()); });
  const net::EndpointId from = network.AddEndpoint("from", [](net::Packet&&) {});
  network.Send(from, to, net::Delivery::Reliable, {1});
  harness.StepFrames(2);
  EXPECT_TRUE(arrivedAtFrame.empty());
  harness.StepFrames(2);
  EXPECT_EQ(arrivedAtFrame, std::vector<std::int64_t>{2});
}

// What game code keeps as a plain static: it lives as long as the process.
DeviceStatic<int> launches(0);

// The callback keeps a reference to installed and runs again at each restart, so the counter must
// outlive the harness.
HarnessConfig CountingLaunches(int& installed) {
  return {.install =
              [&installed](Device& device) {
                ++installed;
                device.GetEngine().RegisterScene("App", [](Scene&) {
                  SceneObject::Create("AppRoot");
                  launches = launches + 1;
                });
              },
          .startScene = "App"};
}

TEST(DuoHarnessTest, ARestartedDeviceStartsAfreshUnderItsNameWithItsSettingsKept) {
  int installed = 0;
  DuoHarness harness(CountingLaunches(installed));
  harness.On(0, [](Device&) { Prefs::Current().SetString("guest", "secret-of-A"); });
  harness.StepFor(0.5);
  const std::uint64_t firstSeed = harness.GetDevice(0).Config().seed;

  harness.RestartDevice(0);
  EXPECT_EQ(installed, 3);
  harness.On(0, [&](Device& device) {
    EXPECT_EQ(device.Name(), "A");
    EXPECT_EQ(Prefs::Current().GetString("guest"), "secret-of-A");
    // The new process starts from 0 and its start scene adds 1; a static that survived would read
    // 2.
    EXPECT_EQ(launches, 1) << "the old process's statics are gone";
    EXPECT_TRUE(device.GetEngine().Find("AppRoot"));
    EXPECT_EQ(device.GetTime().FrameCount(), 0);
    EXPECT_EQ(device.Config().utcStart, HarnessConfig{}.utcStart.AddSeconds(0.5));
  });
  EXPECT_NE(harness.GetDevice(0).Config().seed, firstSeed);
  harness.On(1, [](Device& device) {
    EXPECT_EQ(device.GetTime().FrameCount(), 30) << "the other device goes on";
    EXPECT_EQ(Prefs::Current().GetString("guest"), "");
  });
  harness.StepFrames(2);
  harness.On(0, [](Device& device) { EXPECT_EQ(device.GetTime().FrameCount(), 2); });

  // The same seed restarts the same way; each restart draws its own seed.
  int installedAgain = 0;
  DuoHarness again(CountingLaunches(installedAgain));
  again.StepFor(0.5);
  again.RestartDevice(0);
  EXPECT_EQ(again.GetDevice(0).Config().seed, harness.GetDevice(0).Config().seed);
  again.RestartDevice(0);
  EXPECT_NE(again.GetDevice(0).Config().seed, harness.GetDevice(0).Config().seed);
  EXPECT_NE(again.GetDevice(0).Config().seed, firstSeed);
  EXPECT_THROW(again.RestartDevice(2), std::out_of_range);
}

TEST(DuoHarnessTest, ARestartedDeviceIsDroppedByTheRoomServerAsAKilledPhoneAndJoinsAgainOverItsOwnLink) {
  room::testing::RoomFixture fixture(2, {.latency = 0.02});
  DuoHarness& harness = fixture.harness;
  const std::string room = "ABC234#1.4.2";
  fixture.ConnectAll(room);
  ASSERT_EQ(harness.RoomServer().ClientCount(room), 2u);

  // No goodbye reaches the server, so it keeps the old client until the silence exceeds
  // peerTimeout. One second is too short for that; a further full peerTimeout is enough.
  harness.RestartDevice(0);
  harness.StepFor(1);
  EXPECT_EQ(harness.RoomServer().ClientCount(room), 2u) << "a killed phone says no goodbye";
  harness.StepFor(harness.RoomServer().Config().peerTimeout);
  EXPECT_EQ(harness.RoomServer().ClientCount(room), 1u);
  EXPECT_EQ(harness.RoomServer().Stats().timeouts, 1u);

  // The link is cut before the restart to show that the cut belongs to the phone and not to the
  // process: the new client must still be unconnected after 2 s.
  harness.SetRoomLinkCut(0, true);
  harness.RestartDevice(0);
  fixture.Connect(0, room);
  harness.StepFor(2);
  EXPECT_FALSE(fixture.Client(0)->IsConnected()) << "the new process has the phone's cut link";
  harness.SetRoomLinkCut(0, false);
  fixture.Connect(0, room);
  harness.StepUntil([&] { return fixture.Client(0)->IsConnected(); }, 10, "the new process joins");
  EXPECT_EQ(harness.RoomServer().ClientCount(room), 2u);
}

TEST(DuoHarnessTest, ARestartedDeviceHasANewBackendSessionAndSignsInAgainAsTheSamePlayer) {
  DuoHarness harness({.network = {.latency = 0.03}});
  // The reply writes into a local of this lambda, so it steps until the reply is in before it
  // returns. A refused sign-in gives an empty id.
  auto signIn = [&](int device) {
    std::optional<backend::BackendResult> result;
    harness.On(device, [&](Device&) {
      backend::BackendClient::Current().Call("LoginWithCustomID", {{"CustomId", "guest-A"}, {"CreateAccount", true}},
                                             [&result](const backend::BackendResult& r) { result = r; });
    });
    harness.StepUntil([&] { return result.has_value(); }, 5, "sign-in");
    return result->Ok() ? result->data->value("PlayFabId", "") : "";
  };
  const std::string player = signIn(0);
  ASSERT_FALSE(player.empty());

  bool lateReply = false;
  harness.On(0, [&](Device&) {
    // No step follows, so this call is still under way when the device restarts.
    backend::BackendClient::Current().Call("GetUserData", Json::object(),
                                           [&lateReply](const backend::BackendResult&) { lateReply = true; });
  });
  harness.RestartDevice(0);
  harness.On(0, [](Device&) { EXPECT_FALSE(backend::BackendClient::Current().IsSignedIn()); });
  EXPECT_EQ(signIn(0), player);
  // One second is far beyond a round trip at 0.03 s each way, so a surviving callback would have
  // run by now.
  harness.StepFor(1);
  EXPECT_FALSE(lateReply) << "the old process's call ended with it";
  EXPECT_EQ(harness.Backend().ClientOf(harness.GetDevice(0)).PlayFabId(), player);
}

}  // namespace
}  // namespace platform::sim
