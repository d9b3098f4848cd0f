/*
 * Checks how the run's speed climbs on the driver's device and reaches the shooter's. The driver's
 * GlobalSpeedManager moves from a minimum to a maximum over a build-up time, writes the speed to
 * the model and announces it; the shooter announces what it receives. Roles must be settled before
 * a run is started or switched, since both are told who drives. Tests that compare the two devices
 * pause the ramp first, so that the value stands still while it travels.
 */
#include <functional>

#include "run/RunStateDuo.h"

namespace run::testing {
namespace {

// Two devices running the speed ramp, each recording every speed it announces.
struct SpeedDuo : RunStateDuo {
  // With a minimum of 10, a maximum of 30 and the default build-up of 2 s, the speed gains 10 each
  // second, which gives most of the numbers expected below.
  explicit SpeedDuo(float buildupTime = 2) {
    for (int device = 0; device < 2; ++device) {
      On(device, [&] {
        auto speed = Speed(device);
        speed->_minSpeed = 10;
        speed->_maxSpeed = 30;
        speed->_speedBuildupTime = buildupTime;
        // The callback keeps a pointer to this duo, so the duo must not be moved or copied once
        // built.
        speed->OnCurrentSpeedUpdateEvent.Subscribe([this, device](float value) { announced[device].push_back(value); });
      });
    }
  }

  // The room owner's role decides, the guest takes the other one.
  void SetDriver(int driver) {
    On(0, [&] { Players(0).SetLocalPlayerRole(driver == 0 ? PlayerRole::Driving : PlayerRole::Shooting, "test"); });
    Settle();
    ASSERT_TRUE(Players(driver).IsLocalPlayerDriver());
    ASSERT_TRUE(Players(1 - driver).IsLocalPlayerShooter());
  }
  // Starts both devices with the role each was given and then lifts the pause, without which the
  // ramp doesn't advance.
  void StartRun(int driver, bool tutorial = false) {
    SetDriver(driver);
    for (int device = 0; device < 2; ++device) {
      On(device, [&] {
        Speed(device)->StartGameplay(device == driver, tutorial);
        Speed(device)->Pause(false);
      });
    }
  }
  void PauseBoth(bool paused) {
    for (int device = 0; device < 2; ++device) On(device, [&] { Speed(device)->Pause(paused); });
  }
  // Roles swapped while the run is paused, as the switch does.
  void SwitchTo(int driver) {
    // The ramp stays paused until both devices have their new role and have been told of the
    // switch, so no driving time is counted for the wrong one.
    PauseBoth(true);
    SetDriver(driver);
    for (int device = 0; device < 2; ++device) On(device, [&] { Speed(device)->OnSwitch(); });
    PauseBoth(false);
  }
  float ModelSpeed(int device) { return Speed(device)->Model()->currentSpeed.Get(); }
  // -1 lies outside the range of speeds, so a device that announced nothing can't pass for one at
  // the minimum.
  float LastAnnounced(int device) { return announced[device].empty() ? -1 : announced[device].back(); }

  std::vector<float> announced[2];
};

constexpr float TOLERANCE = 1e-3f;

TEST(GlobalSpeedManagerTest, TheDriverRampsLinearlyOverItsDrivingTimeAndTheShooterFollows) {
  SpeedDuo duo;
  duo.StartRun(0);
  struct Row {
    int frames;  // driven so far, at 60 frames a second
    float speed;
  };
  // The speed is 10 + 20 * time / 2: 30 frames are 0.5 s and give 15, 120 frames give 30. The last
  // row goes far beyond the build-up time to show that the speed stays at the maximum.
  const Row rows[] = {{0, 10}, {30, 15}, {60, 20}, {90, 25}, {120, 30}, {200, 30}};
  int driven = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.frames);
    // The rows count frames from the start of the run, so only the difference from the previous
    // row is stepped.
    duo.harness.StepFrames(row.frames - driven);
    driven = row.frames;
    EXPECT_NEAR(duo.LastAnnounced(0), row.speed, TOLERANCE);
    EXPECT_NEAR(duo.ModelSpeed(0), row.speed, TOLERANCE);
  }
  duo.Settle();
  EXPECT_EQ(duo.LastAnnounced(1), 30);
  EXPECT_EQ(duo.ModelSpeed(1), 30);
}

TEST(GlobalSpeedManagerTest, AtExactlyTheBuildUpTimeTheFormulaStillRunsAndTheRampStopsTheFrameAfter) {
  constexpr int FRAMES = 60;
  float counted = 0;
  const float frameTime = static_cast<float>(1.0 / 60.0);
  // Adds up the frame time in float, one frame at a time. The rounded sum may differ slightly from
  // 1, and the test needs the build-up time to equal the time the ramp has really counted after 60
  // frames.
  for (int frame = 0; frame < FRAMES; ++frame) counted += frameTime;
  SpeedDuo duo(counted);
  duo.StartRun(0);
  duo.harness.StepFrames(FRAMES);
  // One announcement comes from the start of the run and one from each frame.
  ASSERT_EQ(duo.announced[0].size(), 1u + FRAMES);
  EXPECT_EQ(duo.LastAnnounced(0), 30);
  duo.harness.Step();
  EXPECT_EQ(duo.announced[0].size(), 2u + FRAMES) << "the frame beyond the build-up time writes the maximum";
  duo.harness.StepFrames(30);
  EXPECT_EQ(duo.announced[0].size(), 2u + FRAMES) << "then the ramp has stopped";
}

TEST(GlobalSpeedManagerTest, OnlyUnpausedScaledTimeAdvancesTheRamp) {
  struct Row {
    const char* what;
    std::function<void(SpeedDuo&)> during;
    float speedAfterOneSecond;
  };
  // One second of a 2 s ramp gives 20. Paused, no time counts and the speed stays at 10; at half
  // time scale 0.5 s counts, which gives 15.
  const Row rows[] = {
      {"running", [](SpeedDuo&) {}, 20},
      {"paused", [](SpeedDuo& duo) { duo.On(0, [&] { duo.Speed(0)->Pause(true); }); }, 10},
      {"at half time scale",
       [](SpeedDuo& duo) { duo.On(0, [] { platform::Device::Current().GetTime().SetTimeScale(0.5f); }); }, 15},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    SpeedDuo duo;
    duo.StartRun(0);
    row.during(duo);
    duo.harness.StepFrames(60);
    EXPECT_NEAR(duo.ModelSpeed(0), row.speedAfterOneSecond, TOLERANCE);
    EXPECT_NEAR(duo.LastAnnounced(0), row.speedAfterOneSecond, TOLERANCE);
  }
}

TEST(GlobalSpeedManagerTest, TheTutorialHoldsTheMinimumUntilItEnds) {
  SpeedDuo duo;
  duo.StartRun(0, true);
  // Without the tutorial, 120 frames would have taken the speed to its maximum.
  duo.harness.StepFrames(120);
  EXPECT_EQ(duo.announced[0], std::vector<float>{10});
  duo.On(0, [&] { duo.Speed(0)->OnTutorialEnded(); });
  duo.harness.StepFrames(30);
  EXPECT_NEAR(duo.LastAnnounced(0), 15, TOLERANCE) << "the tutorial's time does not count";
}

TEST(GlobalSpeedManagerTest, TheShooterAnnouncesTheMinimumWithoutWritingThenEveryReceivedChange) {
  SpeedDuo duo;
  duo.SetDriver(0);
  duo.On(1, [&] {
    duo.Speed(1)->StartGameplay(false, false);
    duo.Speed(1)->Pause(false);
  });
  duo.Settle();
  EXPECT_EQ(duo.announced[1], std::vector<float>{10});
  // The model still holds 0, below the minimum of 10, so the announced 10 is the shooter's own and
  // didn't come through the room.
  EXPECT_EQ(duo.ModelSpeed(1), 0);
  EXPECT_EQ(duo.ModelSpeed(0), 0) << "the shooter wrote nothing";

  duo.On(0, [&] {
    duo.Speed(0)->StartGameplay(true, false);
    duo.Speed(0)->Pause(false);
  });
  duo.harness.StepFrames(30);
  // Stops the driver at its last value; otherwise the speed would move on during Settle and the
  // two devices couldn't be compared for equality.
  duo.PauseBoth(true);
  duo.Settle();
  EXPECT_GT(duo.announced[1].size(), 2u);
  EXPECT_NEAR(duo.LastAnnounced(1), 15, TOLERANCE);
  EXPECT_EQ(duo.LastAnnounced(1), duo.LastAnnounced(0));
}

// Device 1 drives, then device 0, then device 1 again: on its first frame back it writes the speed of
// its own ramp, whatever the other left on the road.
TEST(GlobalSpeedManagerTest, ADriverTakingTheWheelAgainGoesOnFromItsOwnDrivingTime) {
  struct Row {
    const char* what;
    float buildupTime;
    double firstTurn;
    double otherTurn;
    float otherSpeed;
    float speedBack;
  };
  // In the first row device 1 reaches 10 + 20 * 10 / 120, about 11.67, and device 0 then reaches
  // 15 in its 30 s. Back at the wheel, device 1 must fall to 11.67 and not go on from 15. In the
  // second row device 1 had already reached 30 and must write it again over the other's 15.
  const Row rows[] = {
      {"10 s of driving after the other's 30 s: the speed drops", 120, 10, 30, 15, 10 + 20 * 10.0f / 120},
      {"back with the maximum reached: written again", 2, 3, 0.5, 15, 30},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    SpeedDuo duo(row.buildupTime);
    duo.StartRun(1);
    duo.harness.StepFor(row.firstTurn);
    duo.SwitchTo(0);
    duo.harness.StepFor(row.otherTurn);
    EXPECT_NEAR(duo.ModelSpeed(0), row.otherSpeed, 0.05f);

    duo.SwitchTo(1);
    // One frame is enough: the returning driver must not wait for a later change to correct the
    // speed.
    duo.harness.Step();
    EXPECT_NEAR(duo.LastAnnounced(1), row.speedBack, 0.01f);
    duo.PauseBoth(true);
    duo.Settle();
    EXPECT_NEAR(duo.LastAnnounced(0), row.speedBack, 0.01f);
    EXPECT_NEAR(duo.ModelSpeed(0), row.speedBack, 0.01f);
  }
}

// Device 1 joins as a new process would, while the room's speed may not change again for a long time.
TEST(GlobalSpeedManagerTest, AJoiningDeviceAnnouncesTheRunsSpeedAtOnce) {
  struct Row {
    const char* what;
    bool joinsAsDriver;
    bool tutorial;
    float announced;
  };
  const Row rows[] = {
      {"as shooter: the speed the room holds", false, false, 20},
      {"as driver in the tutorial: the minimum, written for the shooter", true, true, 10},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    SpeedDuo duo;
    duo.SetDriver(row.joinsAsDriver ? 1 : 0);
    duo.On(0, [&] {
      duo.Speed(0)->StartGameplay(!row.joinsAsDriver, row.tutorial);
      duo.Speed(0)->Pause(false);
    });
    duo.harness.StepFrames(60);
    duo.PauseBoth(true);
    duo.Settle();
    // Forgets what device 1 announced while the run was going on, so the count below covers the
    // join alone.
    duo.announced[1].clear();

    duo.On(1, [&] { duo.Speed(1)->OnPlayerJoin(row.joinsAsDriver, row.tutorial); });
    // Checked before Settle, so the announcement has to come from the join itself and not from a
    // change received later.
    ASSERT_EQ(duo.announced[1].size(), 1u);
    EXPECT_NEAR(duo.LastAnnounced(1), row.announced, TOLERANCE);
    duo.Settle();
    EXPECT_NEAR(duo.LastAnnounced(0), row.announced, TOLERANCE);
    EXPECT_NEAR(duo.ModelSpeed(0), row.announced, TOLERANCE);
  }
}

}  // namespace
}  // namespace run::testing
