/*
 * Checks that a Device keeps its state, clock, posted work and seeds to itself. Code reaches a
 * device through the one made current by Device::Scope, and the globals below resolve to that
 * device's own values, so the tests switch scopes to look at the same global from two sides.
 * Outside a scope such access throws.
 */
#include <gtest/gtest.h>

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

struct Registry {
  int value = 0;
};

// One global object, but a separate Registry for the device that is current at each access.
DeviceLocal<Registry> registry;
// The initial value is what a device sees until it writes its own: A stores false, B still reads
// true.
DeviceStatic<bool> flag{true};
DeviceLocal<Event<int>> classEvent;

TEST(DeviceTest, CurrentOutsideAnyScopeFailsLoudly) {
  EXPECT_EQ(Device::TryCurrent(), nullptr);
  EXPECT_THROW(Device::Current(), std::logic_error);
  EXPECT_THROW(registry.Get(), std::logic_error);
}

TEST(DeviceTest, TwoDevicesNeverShareDeviceLocalState) {
  Device a(DeviceConfig{.name = "A"});
  Device b(DeviceConfig{.name = "B"});
  int heardOnB = 0;
  {
    Device::Scope scope(a);
    registry->value = 7;
    flag = false;
    classEvent->Subscribe([](int) {});
  }
  {
    Device::Scope scope(b);
    EXPECT_EQ(registry->value, 0);
    EXPECT_TRUE(flag);
    EXPECT_FALSE(classEvent->HasListeners());
    classEvent->Subscribe([&](int v) { heardOnB += v; });
  }
  {
    Device::Scope scope(a);
    EXPECT_EQ(registry->value, 7);
    EXPECT_FALSE(flag);
    // Raised on A, so the handler that B subscribed to the same global must stay silent.
    classEvent->Invoke(5);
  }
  EXPECT_EQ(heardOnB, 0);
}

TEST(DeviceTest, ScopesNestAndRestore) {
  Device a(DeviceConfig{.name = "A"});
  Device b(DeviceConfig{.name = "B"});
  Device::Scope outer(a);
  {
    Device::Scope inner(b);
    EXPECT_EQ(&Device::Current(), &b);
  }
  EXPECT_EQ(&Device::Current(), &a);
}

TEST(DeviceTest, PostedWorkRunsFirstInTheNextFrameInsideTheScope) {
  Device device(DeviceConfig{.name = "A"});
  Device* ranOn = nullptr;
  std::int64_t frame = -1;
  device.Post([&] {
    ranOn = Device::TryCurrent();
    frame = Device::Current().GetTime().FrameCount();
  });
  // Post only queues the work; it does not run it on the spot.
  EXPECT_EQ(ranOn, nullptr);
  device.Frame(0.02);
  EXPECT_EQ(ranOn, &device);
  // The frame counter has already moved on to 1 when posted work runs.
  EXPECT_EQ(frame, 1);
}

TEST(DeviceTest, SeedsDifferPerDeviceAndRepeatPerSeed) {
  Device a(DeviceConfig{.seed = 1});
  Device b(DeviceConfig{.seed = 2});
  Device again(DeviceConfig{.seed = 1});
  std::uint64_t first = a.NextSeed();
  EXPECT_NE(first, b.NextSeed());
  // The sequence depends on the configured seed alone, not on how many devices exist.
  EXPECT_EQ(first, again.NextSeed());
}

TEST(DeviceTest, ConfigIsValidatedLoudly) {
  EXPECT_THROW(Device(DeviceConfig{.name = ""}), std::invalid_argument);
  EXPECT_THROW(Device(DeviceConfig{.fixedDeltaTime = 0}), std::invalid_argument);
}

TEST(DeviceTest, TimeScaleRefusesNegativeValues) {
  Device device(DeviceConfig{});
  Device::Scope scope(device);
  device.GetTime().SetTimeScale(0);
  // A negative scale is logged as an error instead of thrown, and the earlier 0 stays in force.
  device.GetTime().SetTimeScale(-1);
  EXPECT_EQ(device.GetTime().TimeScale(), 0);
  EXPECT_TRUE(device.GetLog().Contains(LogType::Error, "Time::SetTimeScale"));
  device.Frame(0.5);
  // At scale 0 a frame of 0.5 s leaves scaled time at 0, while unscaled time and the UTC clock
  // both gain 0.5 s.
  EXPECT_EQ(device.GetTime().TimeSinceStart(), 0);
  EXPECT_EQ(device.GetTime().UnscaledTime(), 0.5);
  EXPECT_EQ(device.GetTime().UtcNow(), DeviceConfig{}.utcStart.AddSeconds(0.5));
}

}  // namespace
}  // namespace platform
