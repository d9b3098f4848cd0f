/*
 * Runs a driver and a shooter on two devices and checks which of them gets an impulse when a shake
 * is asked for in the name of a role. `ShakeDuo` starts the run and notes the driver's index, so
 * the shooter is `1 - driver`. Requests and counts go through `On`, because the current managers
 * differ from device to device. Further tests cover a request before the run, a segment shake that
 * travels through the shared model, and two managers on one device.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/ScreenShakesManager.h"
#include "platform/camerarig/ImpulseManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "run/RunDuoSupport.h"
#include "run/SegmentsManager.h"

namespace run::testing {
namespace {

using Shake = ScreenShakesManager::ScreenShakesTypesEnum;

// Errors are counted by this text, so it has to stay in step with the message the manager logs.
// Otherwise the checks for zero errors would pass without testing anything.
constexpr const char* MISSING = "ScreenShakesManager couldn't find a screenshake with this specified type";

struct ShakeDuo : RunDuo {
  ShakeDuo() {
    StartRun();
    // Which device drives is read once the run has started and not assumed, so no test may take
    // device 0 for the driver.
    driver = Players(0).IsLocalPlayerDriver() ? 0 : 1;
  }
  int Impulses(int device) {
    return On(device,
              [] { return static_cast<int>(platform::camerarig::ImpulseManager::Current().Impulses().size()); });
  }
  void Request(int device, Shake type, PlayerRole role) {
    On(device, [&] { ScreenShakesManager::Instance()->ImpulseScreenShake(type, role); });
  }
  int driver = 0;
};

TEST(ScreenShakesManagerTest, AShakePlaysOnlyOnTheLiveCameraOfItsRole) {
  struct Case {
    const char* what;
    bool onDriver;  // the device that asks
    Shake type;
    PlayerRole role;
    int impulses;  // on that device
    int missingErrors;
  };
  for (const Case& c : {
           Case{"damage on the driver's view", true, Shake::MidShakeDamage, PlayerRole::Driving, 1, 0},
           Case{"damage on the shooter's view", false, Shake::MidShakeDamage, PlayerRole::Shooting, 1, 0},
           Case{"the driver's shake on the shooter's device: not live", false, Shake::MidShakeDamage,
                PlayerRole::Driving, 0, 0},
           Case{"the shooter's recoil on the driver's device: not live", true, Shake::SmallRecoilShoot,
                PlayerRole::Shooting, 0, 0},
           Case{"no recoil entry for the driver", true, Shake::SmallRecoilShoot, PlayerRole::Driving, 0, 1},
       }) {
    SCOPED_TRACE(c.what);
    // A new duo for each case keeps impulses and logged errors of earlier cases out of the counts.
    ShakeDuo duo;
    const int device = c.onDriver ? duo.driver : 1 - duo.driver;
    // Taken before the request, as the impulse must start at the place where the live camera
    // stands at that moment.
    const platform::Vector3 live = duo.Player(device).LiveCamera().position;
    duo.Request(device, c.type, c.role);
    EXPECT_EQ(duo.Impulses(device), c.impulses);
    EXPECT_EQ(duo.Impulses(1 - device), 0);
    EXPECT_EQ(duo.Errors(device, MISSING), c.missingErrors);
    // Without an impulse the list is empty and `front()` below would have nothing to return.
    if (c.impulses == 0) continue;
    EXPECT_EQ(duo.On(device, [] { return platform::camerarig::ImpulseManager::Current().Impulses().front().position; }),
              live);
    // The impulse only enters the list when requested; the camera's shake offset is read after a
    // step has applied it.
    duo.harness->Step();
    EXPECT_GT(duo.Player(device).LiveCamera().shake.SqrMagnitude(), 0);
  }
}

TEST(ScreenShakesManagerTest, TheBossDeathShakeForBothRolesPlaysOnceOnTheShooter) {
  ShakeDuo duo;
  const int shooter = 1 - duo.driver;
  // Both requests are made on the shooter's device. A total of 1 shows that they do not add up,
  // although this shake is asked for under both roles.
  duo.Request(shooter, Shake::StrongShakeBossDeath, PlayerRole::Driving);
  duo.Request(shooter, Shake::StrongShakeBossDeath, PlayerRole::Shooting);
  EXPECT_EQ(duo.Impulses(shooter), 1);
}

TEST(ScreenShakesManagerTest, NothingShakesBeforePlay) {
  // `StartRun` is left out on purpose, so the request arrives before play.
  RunDuo duo;
  // Once the run is on, this pair of shake and role logs the lookup error, as the first test
  // shows. No error here therefore means that the request ended before the lookup.
  duo.On(0, [] { ScreenShakesManager::Instance()->ImpulseScreenShake(Shake::SmallRecoilShoot, PlayerRole::Driving); });
  EXPECT_EQ(duo.On(0, [] { return platform::camerarig::ImpulseManager::Current().Impulses().size(); }), 0u);
  EXPECT_EQ(duo.Errors(0, MISSING), 0) << "not even looked up";
}

TEST(ScreenShakesManagerTest, ASegmentShakePlaysOnTheDriverThenOnceOnTheShooterWhichClearsIt) {
  ShakeDuo duo;
  const int shooter = 1 - duo.driver;
  duo.On(duo.driver, [&] { duo.Find<SegmentsManager>(duo.driver)->OnPlayerEnterSegment.Invoke(Shake::MidEarthquake); });
  EXPECT_EQ(duo.Impulses(duo.driver), 1);
  duo.WaitFor([&] { return duo.Impulses(shooter) > 0; }, "the shooter plays the shared shake", 2);
  // The extra half second gives a repeat of the shared shake time to show up on either device.
  duo.StepFor(0.5);
  EXPECT_EQ(duo.Impulses(shooter), 1);
  EXPECT_EQ(duo.Impulses(duo.driver), 1);
  // Both copies of the shared model are read, because the shooter's clearing has to reach the
  // driver's device too.
  for (int device = 0; device < 2; ++device)
    EXPECT_EQ(duo.On(device, [&] { return duo.Shared(device).Model()->currentScreenShakesImpulsed.Get(); }),
              Shake::None);
}

TEST(ScreenShakesManagerTest, ASecondManagerTakesOverAfterAnError) {
  platform::testing::DeviceFixture fixture;
  auto first = platform::SceneObject::Create("First")->AddComponent<ScreenShakesManager>();
  // One manager alone must log nothing, so the error below belongs to the second.
  EXPECT_EQ(fixture.device.GetLog().Count(platform::LogType::Error), 0);
  auto second = platform::SceneObject::Create("Second")->AddComponent<ScreenShakesManager>();
  EXPECT_TRUE(fixture.device.GetLog().Contains(platform::LogType::Error,
                                               "Found more than one ScreenShakesManager instance in the scene"));
  EXPECT_EQ(ScreenShakesManager::Instance(), second);
}

}  // namespace
}  // namespace run::testing
