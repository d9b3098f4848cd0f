#include <gtest/gtest.h>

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

TEST(TurretAimTest, ShotsLeaveAlongTheShootersAim) {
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
      EXPECT_GT(platform::Vector3::Dot(projectile->GetTransform().Forward(), aim), 0.9999f);
    }
    EXPECT_GT(flying, 0);
  });
  ASSERT_TRUE(duo.Player(CombatDuo::SHOOTER).Release());
}

}  // namespace
}  // namespace combat::testing
