#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/input/Input.h"

namespace platform::testing {
namespace {

using input::Input;
using input::TouchPhase;

TEST(InputTest, TouchPhasesFollowTheFrames) {
  DeviceFixture fixture;
  Input::HostTouchDown(0, {10, 20});
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  fixture.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::HostTouchMove(0, {15, 20});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 5);
  fixture.Frame();
  Input::HostTouchUp(0, {15, 20});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "an ended touch is seen for one frame";
  fixture.Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST(InputTest, ATapBetweenFramesIsSeenDuringTheNextFrame) {
  DeviceFixture fixture;
  Input::HostTouchDown(0, {5, 5});
  Input::HostTouchUp(0, {5, 5});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  fixture.Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(InputTest, ThePrimaryPointerIsTheFirstFinger) {
  DeviceFixture fixture;
  Input::HostTouchDown(3, {1, 1});
  Input::HostTouchDown(4, {9, 9});
  Input::HostTouchMove(4, {8, 8});
  EXPECT_FLOAT_EQ(Input::MousePosition().x, 1);
  Input::HostTouchUp(4, {8, 8});
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the first finger still holds";
  Input::HostTouchMove(7, {0, 0});
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "finger 7"));
}

TEST(InputTest, SensorsAreSetByTheHostPerDevice) {
  DeviceFixture fixture;
  Input::Gyro().enabled = true;
  Input::HostSetGravity({0.3f, -0.9f, 0.1f});
  Input::HostSetRotationRate({0, 1.5f, 0});
  Input::HostSetAcceleration({0, 2.5f, -1});
  Input::HostSetDeviceOrientation(input::DeviceOrientation::LandscapeLeft);
  EXPECT_FLOAT_EQ(Input::Gyro().gravity.x, 0.3f);
  EXPECT_FLOAT_EQ(Input::Gyro().rotationRate.y, 1.5f);
  EXPECT_FLOAT_EQ(Input::Acceleration().y, 2.5f);
  EXPECT_EQ(Input::GetDeviceOrientation(), input::DeviceOrientation::LandscapeLeft);
  Device other{DeviceConfig{.name = "Other"}};
  Device::Scope scope(other);
  EXPECT_FALSE(Input::Gyro().enabled);
  EXPECT_FLOAT_EQ(Input::Gyro().gravity.y, -1);
}

}  // namespace
}  // namespace platform::testing
