#include <gtest/gtest.h>

#include "combat/CarHealth.h"
#include "combat/CopyRotation.h"
#include "platform/engine/Transform.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

float Signed(float degrees) {
  return degrees > 180 ? degrees - 360 : degrees;
}

// The car's turret copies the shooter's aim on both devices, and the aim pitches up by how far that turret
// stands off the height it woke at, less a tenth.
TEST(TurretAimTest, TheAimPitchesUpWithTheCopiedTurretsHeightOnBothDevices) {
  CombatDuo duo;
  auto turret = duo.Find<FPSController>(CombatDuo::SHOOTER);
  ASSERT_FLOAT_EQ(turret->aimingDistance, 10);
  struct Case {
    float rise;   // of the copied turret above where it woke
    float pitch;  // degrees, negative upward
  };
  for (const Case& c : {Case{0, -0.5729f}, Case{0.9f, -5.7106f}, Case{-0.9f, -4.5739f}}) {
    SCOPED_TRACE(c.rise);
    duo.On(CombatDuo::SHOOTER, [&] {
      auto copy = CopyRotation::instance();
      ASSERT_TRUE(copy);
      ASSERT_EQ(copy->GetSceneObject().GetComponentInParent<CarController>().Get(), duo.Car(CombatDuo::SHOOTER).Get());
      copy->GetTransform().SetPosition(
          {copy->GetTransform().Position().x, CopyRotation::initialY() + c.rise, copy->GetTransform().Position().z});
    });
    duo.StepFor(0.5);
    const platform::Vector3 aim = duo.On(CombatDuo::SHOOTER, [&] { return turret->GetTransform().LocalEulerAngles(); });
    EXPECT_NEAR(Signed(aim.x), c.pitch, 1e-3);
    EXPECT_NEAR(Signed(aim.z), 0, 1e-3);
    const float driverPitch = duo.On(CombatDuo::DRIVER, [&] {
      return Signed(duo.Find<FPSController>(CombatDuo::DRIVER)->GetTransform().LocalEulerAngles().x);
    });
    EXPECT_NEAR(driverPitch, c.pitch, 0.05) << "the driver sees the shooter's aim";
  }
}

// The gun faces behind the car, where the enemies come from: a shot leaves along the aim turned half round.
TEST(TurretAimTest, ShotsLeaveBehindTheCarAlongTheShootersAimTurnedHalfRound) {
  CombatDuo duo;
  duo.SetShooterInput(1);
  duo.StepFor(0.3);
  duo.SetShooterInput(0);
  duo.StepFor(0.2);
  const float yaw = duo.TurretYaw(CombatDuo::SHOOTER);
  ASSERT_GT(yaw, 5);

  bool fired = false;
  duo.On(CombatDuo::SHOOTER, [&] { AutomaticRifle::OnShotFiredEvent().Subscribe([&] { fired = true; }); });
  ASSERT_TRUE(duo.Player(CombatDuo::SHOOTER).Hold("ShootButton"));
  duo.WaitFor([&] { return fired; }, "a shot", 2);
  duo.On(CombatDuo::SHOOTER, [&] {
    const platform::Vector3 aim = duo.Find<FPSController>(CombatDuo::SHOOTER)->GetTransform().Forward();
    int flying = 0;
    for (const auto& projectile : duo.Car(CombatDuo::SHOOTER)->_automaticRifleController->ProjectilePool()) {
      if (!projectile->GetSceneObject().ActiveInHierarchy()) continue;
      ++flying;
      const platform::Vector3 heading = projectile->GetTransform().Forward();
      EXPECT_LT(platform::Vector3::Dot(heading, aim), -0.9999f);
      EXPECT_LT(heading.z, -0.5f) << "behind the car";
    }
    EXPECT_GT(flying, 0);
  });
  ASSERT_TRUE(duo.Player(CombatDuo::SHOOTER).Release());
}

// The shooter's view, like its gun, looks behind the car, over the gun.
TEST(TurretAimTest, TheShootersLiveCameraLooksBackOverTheGun) {
  CombatDuo duo;
  duo.StepFor(0.2);
  duo.On(CombatDuo::SHOOTER, [&] {
    const auto& camera = duo.Find<CamerasController>(CombatDuo::SHOOTER)->_shooterCamera;
    ASSERT_TRUE(camera->IsLive());
    const platform::Vector3 gun = duo.Car(CombatDuo::SHOOTER)->_automaticRifleController->GetTransform().Position();
    const platform::Vector3 at = camera->GetTransform().Position();
    EXPECT_GT(at.z, gun.z) << "ahead of the gun";
    EXPECT_GT(at.y, gun.y) << "above it";
    EXPECT_LT(camera->GetTransform().Forward().z, -0.8f) << "looking back down the road";
  });
}

// With the phone held still, the held button kills a robot of the shooter's colour straight behind the car
// with the rifle's own shots, whether it is still coming up or has closed in.
TEST(TurretAimTest, HeldFireWithoutTiltKillsAPinkRobotStraightBehindTheCar) {
  struct Case {
    const char* name;
    double waitBeforeFiring;  // seconds after the robot appears
  };
  for (const Case& c : {Case{"coming up", 0}, Case{"closed in", 3.2}}) {
    SCOPED_TRACE(c.name);
    CombatDuo duo;
    // The shooter's device creates the robots: its spawn band cut to the road's middle puts them behind the car.
    duo.On(CombatDuo::SHOOTER, [&] {
      for (auto& enemy : duo.Enemies(CombatDuo::SHOOTER)._availableEnemies) enemy.roadBoundsOnX = 0;
    });
    duo.Order(RobotWave("R", true, 1), PlayerColor::Pink);
    duo.WaitFor([&] { return duo.Robots(CombatDuo::SHOOTER).size() == 1 && duo.Robots(CombatDuo::DRIVER).size() == 1; },
                "a pink robot on both", 5);
    duo.StepFor(c.waitBeforeFiring);
    const auto robot = duo.Robots(CombatDuo::SHOOTER).front();
    duo.On(CombatDuo::SHOOTER, [&] {
      const platform::Vector3 car = duo.Car(CombatDuo::SHOOTER)->GetTransform().Position();
      const platform::Vector3 at = robot->GetTransform().Position();
      ASSERT_NEAR(at.x, car.x, 1e-3);
      ASSERT_LE(at.z, car.z + robot->_targetApproachOffset + 1e-3);
    });
    const auto carHealth = [&] {
      return duo.On(CombatDuo::DRIVER, [&] {
        return duo.Car(CombatDuo::DRIVER)->GetComponent<CarHealth>()->Model()->currentHealth.Get();
      });
    };
    const int health = carHealth();

    ASSERT_TRUE(duo.Player(CombatDuo::SHOOTER).Hold("ShootButton"));
    duo.WaitFor([&] { return duo.RobotKills(CombatDuo::DRIVER) == 1; }, "the robot's kill", 1.5);
    ASSERT_TRUE(duo.Player(CombatDuo::SHOOTER).Release());
    duo.StepFor(0.5);
    EXPECT_EQ(duo.TurretYaw(CombatDuo::SHOOTER), 0) << "no tilt turned the turret";
    EXPECT_EQ(duo.RobotKills(CombatDuo::SHOOTER), 1);
    EXPECT_TRUE(duo.Robots(CombatDuo::SHOOTER).empty());
    EXPECT_TRUE(duo.Robots(CombatDuo::DRIVER).empty());
    EXPECT_EQ(carHealth(), health) << "shot down before it reached the car";
  }
}

}  // namespace
}  // namespace combat::testing
