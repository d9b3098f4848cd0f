/*
 * Checks how the shooter's input becomes turret motion and shots, and what the driver's device
 * shows of it. A CombatDuo runs both devices in step; the tests feed tilt or hold the fire button,
 * advance frames and compare yaw, projectiles and muzzle flashes on the two sides. The first test
 * pins the roles and colours that the later ones take for granted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/settings/SettingsUIController.h"
#include "platform/engine/Time.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

TEST(TurretShootingTest, TheRolesAndColoursAreTheOnesTheseScenariosAssume) {
  CombatDuo duo;
  EXPECT_TRUE(duo.Players(CombatDuo::DRIVER).IsLocalPlayerDriver());
  EXPECT_TRUE(duo.Players(CombatDuo::SHOOTER).IsLocalPlayerShooter());
  EXPECT_EQ(duo.Players(CombatDuo::DRIVER).GetLocalPlayerColor(), PlayerColor::Blue);
  EXPECT_EQ(duo.Players(CombatDuo::SHOOTER).GetLocalPlayerColor(), PlayerColor::Pink);
}

TEST(TurretShootingTest, TheShootersTiltTurnsTheTurretAlikeOnBothDevicesInsideTheViewCone) {
  CombatDuo duo;
  duo.SetShooterInput(1);
  duo.StepFor(0.3);
  const float turning = duo.TurretYaw(CombatDuo::SHOOTER);
  EXPECT_GT(turning, 5);
  duo.StepFor(3);
  // Three seconds of full tilt are far more than the turn needs, so the yaw has settled: above 50
  // shows it got near the edge, at most 55 that it never crossed it.
  const float held = duo.TurretYaw(CombatDuo::SHOOTER);
  EXPECT_LE(held, 55);
  EXPECT_GT(held, 50) << "the turret went up to the edge of its cone";
  EXPECT_NEAR(duo.TurretYaw(CombatDuo::DRIVER), held, 0.5) << "the driver sees the shooter's aim";

  duo.SetShooterInput(-1);
  // The turret now has to cross the whole cone, about 110 degrees from one edge to the other,
  // hence the longer wait.
  duo.StepFor(4);
  EXPECT_GE(duo.TurretYaw(CombatDuo::SHOOTER), -55);
  EXPECT_LT(duo.TurretYaw(CombatDuo::SHOOTER), -50);
  EXPECT_NEAR(duo.TurretYaw(CombatDuo::DRIVER), duo.TurretYaw(CombatDuo::SHOOTER), 0.5);
}

TEST(TurretShootingTest, AStepThatWouldLeaveTheConeIsDroppedWholeAndInvertedAimTurnsTheOtherWay) {
  CombatDuo duo;
  struct Case {
    float yaw;
    float step;  // degrees this frame
    bool inverted;
    float expected;
  };
  // The limit is 55 either way. From 54 a step of 2 would reach 56, so the yaw stays at 54 and is
  // not clamped to 55. From -10 a step of 3 gives -7, although the transform reports the start as
  // 350. Inverted, 20 and 3 give 17.
  const Case cases[] = {
      {54, 2, false, 54},   // dropped, not cut to 1
      {-10, 3, false, -7},  // local Euler 350
      {-54, -2, false, -54},
      {20, 3, true, 17},
  };
  auto turret = duo.Find<FPSController>(CombatDuo::SHOOTER);
  const float sensitivity = duo.On(CombatDuo::SHOOTER, [] { return SettingsUIController::ShootingSensitivity(); });
  // Set as the settings screen's switch sets it, during the run.
  auto invertedAim = duo.Screens(CombatDuo::SHOOTER)._settingsUI->_invertedAimToggle;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    duo.On(CombatDuo::SHOOTER, [&] {
      // Set for every case, so one case's inversion does not carry over into the next.
      invertedAim->Init(c.inverted);
      turret->GetTransform().SetLocalEulerAngles({0, c.yaw, 0});
    });
    // The turret multiplies input by sensitivity, so dividing here makes the turn come out as the
    // wanted number of degrees. Exactly one frame follows, as a second would add the step again.
    duo.SetShooterInput(c.step / sensitivity);
    duo.harness->Step();
    EXPECT_NEAR(duo.TurretYaw(CombatDuo::SHOOTER), c.expected, 1e-3);
  }
}

TEST(TurretShootingTest, ARecentreTurnsTheTurretBackInItsRealTimeEvenWithTheGameStoppedAndHoldsOffTheTilt) {
  CombatDuo duo;
  auto turret = duo.Find<FPSController>(CombatDuo::SHOOTER);
  duo.On(CombatDuo::SHOOTER, [&] {
    turret->GetTransform().SetLocalEulerAngles({0, 40, 0});
    // The tilt keeps pushing towards larger yaw during the recentre, so a yaw below 40 shows that
    // it is being ignored.
    turret->xInput->SetValue(1);
    // With the time scale at zero, a recentre driven by game time would never move or end.
    platform::Device::Current().GetTime().SetTimeScale(0);
    turret->OnRecenterGesture();
  });
  duo.StepFor(0.15);
  EXPECT_TRUE(duo.On(CombatDuo::SHOOTER, [&] { return turret->ReCentering(); }));
  EXPECT_LT(duo.TurretYaw(CombatDuo::SHOOTER), 40) << "turning back, the tilt held off";
  // The recentre began 0.15 seconds ago, before the first check, so the start is dated back by
  // that much to measure its full length of about 0.3 seconds.
  const double start = duo.harness->Now() - 0.15;
  duo.WaitFor([&] { return duo.On(CombatDuo::SHOOTER, [&] { return !turret->ReCentering(); }); }, "the recentre's end",
              1);
  EXPECT_NEAR(duo.harness->Now() - start, 0.3, 0.05);
  EXPECT_NEAR(duo.TurretYaw(CombatDuo::SHOOTER), 0, 2);
  duo.On(CombatDuo::SHOOTER, [&] { platform::Device::Current().GetTime().SetTimeScale(1); });
}

TEST(TurretShootingTest, HoldingTheButtonFiresAtTheRateWithProjectilesOnlyOnTheShooterAndPinkFlashesOnTheDriver) {
  CombatDuo duo;
  std::vector<std::int64_t> shotFrames;
  // Frame numbers are recorded rather than seconds, so the spacing of shots can be compared
  // exactly, without rounding.
  duo.On(CombatDuo::SHOOTER, [&] {
    AutomaticRifle::OnShotFiredEvent().Subscribe(
        [&] { shotFrames.push_back(platform::Device::Current().GetTime().FrameCount()); });
  });
  // Flash counts run on from the start of the scenario, so the driver's earlier ones are
  // subtracted later.
  const int driverFlashesBefore = duo.Flashes(CombatDuo::DRIVER, "PinkMuzzleFlash");

  ASSERT_TRUE(duo.Player(CombatDuo::SHOOTER).Hold("ShootButton"));
  int shooterProjectiles = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Goes one frame at a time so that a projectile appearing on the driver for a single frame
    // would still be caught.
    duo.StepFor(duo.harness->FrameTime());
    shooterProjectiles = std::max(shooterProjectiles, duo.ActiveProjectiles(CombatDuo::SHOOTER));
    EXPECT_EQ(duo.ActiveProjectiles(CombatDuo::DRIVER), 0);
  }
  EXPECT_TRUE(duo.Shared(CombatDuo::DRIVER).Model()->isShooting.Get()) << "the shared flag reached the driver";
  ASSERT_TRUE(duo.Player(CombatDuo::SHOOTER).Release());
  // Lets the release reach the driver and its last mirrored flash play before the counts are
  // compared.
  duo.StepFor(0.5);

  // A shot waits for more than 0.1 s after the last: at 60 frames a second, one every seventh frame.
  ASSERT_GE(shotFrames.size(), 7u);
  EXPECT_LE(shotFrames.size(), 10u);
  // Six frames make 0.1 seconds, which is not yet more than the wait, so seven is the smallest
  // gap. Over 60 frames that gives about 60 / 7, or 8 to 9 shots, inside the bounds of 7 and 10.
  for (std::size_t i = 1; i < shotFrames.size(); ++i) EXPECT_GE(shotFrames[i] - shotFrames[i - 1], 7) << i;
  EXPECT_GT(shooterProjectiles, 1);
  EXPECT_EQ(duo.Flashes(CombatDuo::SHOOTER, "PinkMuzzleFlash"), static_cast<int>(shotFrames.size()))
      << "the shooter flashes its own colour";
  const int driverFlashes = duo.Flashes(CombatDuo::DRIVER, "PinkMuzzleFlash") - driverFlashesBefore;
  // The driver has no projectiles to count and follows the shared shooting flag, which arrives
  // late, so one flash more or less is accepted.
  EXPECT_NEAR(driverFlashes, static_cast<int>(shotFrames.size()), 1) << "the driver mirrors each shot";
  EXPECT_EQ(duo.Flashes(CombatDuo::DRIVER, "BlueMuzzleFlash"), 0);
  EXPECT_FALSE(duo.Shared(CombatDuo::DRIVER).Model()->isShooting.Get()) << "the release stopped the mirror";
}

}  // namespace
}  // namespace combat::testing
