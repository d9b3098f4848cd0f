#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sim/DuoHarness.h"

namespace platform::sim {
namespace {

TEST(DuoHarnessTest, StepsEveryDeviceOnOneClock) {
  int installed = 0;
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
  harness.StepUntil([&] { return ++frames > 10; }, 5.0, "ten frames");
  EXPECT_EQ(frames, 11);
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
  const net::EndpointId to = network.AddEndpoint(
      "to", [&](net::Packet&&) { arrivedAtFrame.push_back(harness.GetDevice(0).GetTime().FrameCount()); });
  const net::EndpointId from = network.AddEndpoint("from", [](net::Packet&&) {});
  network.Send(from, to, net::Delivery::Reliable, {1});
  harness.StepFrames(2);
  EXPECT_TRUE(arrivedAtFrame.empty());
  harness.StepFrames(2);
  EXPECT_EQ(arrivedAtFrame, std::vector<std::int64_t>{2});
}

}  // namespace
}  // namespace platform::sim
