/*
 * Drives the orientation manager with simulated device orientations and checks how the screen
 * follows. The manager applies the orientation on its first frame and looks again periodically, so
 * tests run one frame for the initial result and many for a later change. The screen turns for the
 * two landscape sides and otherwise stays as it was. One manager holds the instance, and a further
 * one removes itself.
 */
#include <gtest/gtest.h>

#include "app/components/DeviceOrientationManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/render/Screen.h"

namespace {

using platform::input::DeviceOrientation;
using platform::input::Input;
using platform::render::Screen;
using platform::render::ScreenOrientation;

platform::Ref<DeviceOrientationManager> AddManager(const std::string& name) {
  auto object = platform::SceneObject::Create(name);
  auto manager = object->AddComponent<DeviceOrientationManager>();
  manager->checkFrequency = 0.5f;
  return manager;
}

struct OrientationCase {
  DeviceOrientation device;
  ScreenOrientation screenBefore;
  ScreenOrientation screenAfter;
};

TEST(DeviceOrientationManagerTest, TurnsTheScreenOnlyToTheLandscapeSideTheDeviceIsHeld) {
  const OrientationCase cases[] = {
      {DeviceOrientation::LandscapeLeft, ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft},
      {DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft},
      {DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight},
      {DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
      {DeviceOrientation::Portrait, ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
      {DeviceOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
      {DeviceOrientation::FaceUp, ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
      {DeviceOrientation::FaceDown, ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
      {DeviceOrientation::Unknown, ScreenOrientation::Portrait, ScreenOrientation::Portrait},
  };
  // A new fixture for each row keeps the orientation left by one row from deciding the next. The
  // Portrait and Unknown rows show that the screen is left alone rather than reset, whichever way
  // it was facing.
  for (const auto& row : cases) {
    platform::testing::DeviceFixture fixture;
    Screen::SetOrientation(row.screenBefore);
    Input::HostSetDeviceOrientation(row.device);
    AddManager("Orientation");
    fixture.Frame();
    EXPECT_EQ(Screen::Orientation(), row.screenAfter) << static_cast<int>(row.device);
    EXPECT_TRUE(Screen::FullScreen());
  }
}

TEST(DeviceOrientationManagerTest, SecondManagerDestroysItselfAndTheFirstKeepsChecking) {
  platform::testing::DeviceFixture fixture;
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Input::HostSetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  auto first = AddManager("First");
  auto second = AddManager("Second");
  fixture.Frame();
  EXPECT_TRUE(first);
  // A reference tests false once its target is destroyed, which is how the test sees that the
  // second manager has gone.
  EXPECT_FALSE(second);
  EXPECT_EQ(DeviceOrientationManager::Instance(), first);

  Input::HostSetDeviceOrientation(DeviceOrientation::LandscapeRight);
  // The initial check is already past, so enough frames must run for checkFrequency to bring round
  // another one.
  for (int i = 0; i < 40; ++i) fixture.Frame();
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
}

TEST(DeviceOrientationManagerTest, DeviceLyingFlatKeepsTheLastLandscapeSide) {
  platform::testing::DeviceFixture fixture;
  Input::HostSetDeviceOrientation(DeviceOrientation::LandscapeRight);
  auto manager = AddManager("Orientation");
  fixture.Frame();
  Input::HostSetDeviceOrientation(DeviceOrientation::FaceUp);
  for (int i = 0; i < 40; ++i) fixture.Frame();
  // The manager records the orientation the device reports even when it does not act on it: FaceUp
  // is remembered here while the screen stays on LandscapeRight.
  EXPECT_EQ(manager->LastOrientation(), DeviceOrientation::FaceUp);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
}

}  // namespace
