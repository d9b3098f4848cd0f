/*
 * Feeds made-up sensor values to the gyro component and checks what it passes on: the driver's
 * steering, the shooter's turning and the shake event. Play starts a role and lifts the pause,
 * Frames lets the component read the sensors, and Shakes counts the events raised.
 */
#include <gtest/gtest.h>

#include "combat/GyroData.h"
#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"

namespace {

using platform::Ref;
using platform::Vector3;
using platform::input::Input;

struct GyroFixture : ::testing::Test {
  platform::Device device{platform::DeviceConfig{}};
  // Declared after the device and before the gyro: members are built in this order, and the object
  // has to be created while the device is current.
  platform::Device::Scope scope{device};
  Ref<GyroData> gyro = platform::SceneObject::Create("Gyro")->AddComponent<GyroData>();

  void Play(bool driver) {
    gyro->StartGameplay(driver);
    gyro->Pause(false);
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) device.Frame(1.0 / 60.0);
  }
  // One frame of a quick jerk, then the phone at rest again.
  void Jerk() {
    Input::HostSetAcceleration({0, 2.5f, -1});
    Frames(1);
    Input::HostSetAcceleration({0, 0, -1});
    Frames(1);
  }
  int Shakes() const { return gyro->shakeGestureEvent->RaiseCount(); }
};

TEST_F(GyroFixture, APhoneHeldStillAtAnAngleRaisesNoShake) {
  // About 1 long (0.16 + 0.49 + 0.36 = 1.01), so this is rest at a tilt, not movement.
  Input::HostSetAcceleration({0.4f, -0.7f, -0.6f});
  Play(false);
  Frames(120);
  EXPECT_EQ(Shakes(), 0);
}

TEST_F(GyroFixture, JerksWithinTheRefractoryPeriodRaiseOneShake) {
  Input::HostSetAcceleration({0, 0, -1});
  Play(false);
  Frames(5);
  Jerk();
  Frames(5);
  Jerk();
  EXPECT_EQ(Shakes(), 1);
  // 70 frames are about 1.17 s; the two jerks before were only 7 frames apart.
  Frames(70);  // past the refractory second
  Jerk();
  EXPECT_EQ(Shakes(), 2);
}

TEST_F(GyroFixture, EachRoleWritesOnlyItsOwnInput) {
  Input::HostSetGravity({0.3f, -0.9f, 0});
  Input::HostSetRotationRate({0, 0.5f, 0});
  Play(true);
  Frames(2);
  Jerk();
  EXPECT_FLOAT_EQ(gyro->_driverInputOnX->Value(), 0.3f);
  EXPECT_EQ(gyro->_shooterInputOnX->ChangeCount(), 0);
  EXPECT_EQ(Shakes(), 0);

  Play(false);
  Frames(1);
  // The shooter's value is the turn rate around y with its sign reversed.
  EXPECT_FLOAT_EQ(gyro->_shooterInputOnX->Value(), -0.5f);
}

TEST_F(GyroFixture, APausedDeviceWritesNeitherInput) {
  Input::HostSetGravity({0.3f, -0.9f, 0});
  Input::HostSetRotationRate({0, 0.5f, 0});
  // No Pause(false) follows, and a started role stays paused until it is called.
  gyro->StartGameplay(true);
  Frames(3);
  gyro->StartGameplay(false);
  Frames(3);
  EXPECT_EQ(gyro->_driverInputOnX->ChangeCount(), 0);
  EXPECT_EQ(gyro->_shooterInputOnX->ChangeCount(), 0);
}

}  // namespace
