#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run/TutorialManager.h"
#include "scenarios/CombatDuoSupport.h"

namespace combat::testing {
namespace {

using Step = TutorialStepsEnum;

using enum TutorialStepsEnum;

// Each player's steps in one pass of each role; a switch ends a pass.
const std::vector<Step> DRIVER_PASS = {DriverGetReady,       DriverMoveIncentive,         DriverMoveSuccess,
                                       DriverWaitForShooter, DriverAcceptSwitchIncentive, SwitchSuccess};
const std::vector<Step> SHOOTER_PASS = {ShooterGetReady,
                                        ShooterAimIncentive,
                                        ShooterAimSuccess,
                                        ShooterShootIncentive,
                                        ShooterShootIncentiveSuccess,
                                        ShooterKillRobotsIncentive,
                                        ShooterKillRobotsSuccess,
                                        ShooterWaitForDriver,
                                        ShooterAskSwitchIncentive,
                                        ShooterAskedForSwitch,
                                        SwitchSuccess};

std::vector<Step> Passes(bool driverFirst) {
  std::vector<Step> all = driverFirst ? DRIVER_PASS : SHOOTER_PASS;
  const auto& second = driverFirst ? SHOOTER_PASS : DRIVER_PASS;
  all.insert(all.end(), second.begin(), second.end());
  all.push_back(TutoDone);
  return all;
}

// A new duo's first run, its room owner (device 0) forced into a role, each device's coaching events noted
// from the start of the run; the players go through the coaching as people would.
struct TutoDuo : CombatDuo {
  std::vector<std::string> coaching[2];
  // Each device's writes of its own player's step, as the room's model records them.
  std::vector<Step> steps[2];

  explicit TutoDuo(PlayerRole ownerRole) : CombatDuo(false, false, ownerRole) {
    for (int device = 0; device < 2; ++device) {
      Watch(device);
      On(device, [&, device] {
        TutorialRealtimeData* model = Find<TutorialManager>(device)->Model();
        ASSERT_NE(model, nullptr);
        auto& slot = device == 0 ? model->roomOwnerCurrentStepDidChange : model->roomGuestCurrentStepDidChange;
        slot.Subscribe([this, device](TutorialRealtimeData&, Step step) { steps[device].push_back(step); });
      });
    }
    Begin();
  }

  // Notes the device's coaching events; again after its process restarts.
  void Watch(int device) {
    On(device, [&, device] {
      TutorialManager& tuto = *Find<TutorialManager>(device);
      auto& seen = coaching[device];
      const auto note = [&seen](const char* name) { return [&seen, name](auto&&...) { seen.push_back(name); }; };
      tuto.OnDriverGetReadyEvent.Subscribe(note("DriverGetReady"));
      tuto.OnDriverMoveIncentiveEvent.Subscribe(note("DriverMoveIncentive"));
      tuto.OnDriverMoveSuccessEvent.Subscribe(note("DriverMoveSuccess"));
      tuto.OnDriverAcceptSwitchIncentiveEvent.Subscribe(note("DriverAcceptSwitchIncentive"));
      tuto.OnShooterGetReadyEvent.Subscribe(note("ShooterGetReady"));
      tuto.OnShooterAimIncentiveEvent.Subscribe(note("ShooterAimIncentive"));
      tuto.OnShooterAimSuccessEvent.Subscribe(note("ShooterAimSuccess"));
      tuto.OnShooterShootIncentiveEvent.Subscribe(note("ShooterShootIncentive"));
      tuto.OnShooterShootSuccessEvent.Subscribe(note("ShooterShootSuccess"));
      tuto.OnShooterKillRobotsIncentiveEvent.Subscribe(note("ShooterKillRobotsIncentive"));
      tuto.OnShooterKillRobotsSuccessEvent.Subscribe(note("ShooterKillRobotsSuccess"));
      tuto.OnShooterAskSwitchIncentiveEvent.Subscribe(note("ShooterAskSwitchIncentive"));
      tuto.OnSwitchSuccessEvent.Subscribe(note("SwitchSuccess"));
      tuto.OnTutoDoneEvent.Subscribe(note("TutoDone"));
    });
  }

  Step StepOf(int device, bool local = true) {
    return On(device, [&] { return Find<TutorialManager>(device)->GetPlayerCurrentStep(local); });
  }
  void WaitStep(int device, Step step, const std::string& what, double limit = 15) {
    WaitFor([&] { return StepOf(device) == step; }, what, limit);
  }
  PlayerColor Colour(int device) {
    return On(device, [] { return PlayersManager::Instance().GetLocalPlayerColor(); });
  }

  // Tilts the phone until the driving coaching is over.
  void Drive(int device) {
    Player(device).Tilt({0.4f, -0.9f, 0});
    WaitStep(device, Step::DriverWaitForShooter, "the driver through its coaching");
    Player(device).Tilt({0, -1, 0});
  }
  // Aims, fires and clears the wave; with a crash the first robot is left to reach the car.
  void Shoot(int device, bool firstRobotCrashes) {
    Player(device).Rotate({0, -1, 0});
    WaitStep(device, Step::ShooterShootIncentive, "the aim coaching over");
    EXPECT_FALSE(Player(device).IsInteractable(SWITCH_BUTTON)) << "the switch locked through the shooter's coaching";
    Player(device).Rotate({0, 0, 0});
    ASSERT_TRUE(Player(device).Hold("ShootButton"));
    WaitStep(device, Step::ShooterKillRobotsIncentive, "the first shot");
    Player(device).Release();
    // Robots come one by one; a projectile every few frames at each, but the one left to crash.
    platform::Ref<EnemyRobot> crashing;
    if (firstRobotCrashes) {
      WaitFor([&] { return !Robots(device).empty(); }, "the first robot", 10);
      crashing = Robots(device).front();
    }
    int frames = 0;
    WaitFor(
        [&] {
          if (StepOf(device) != Step::ShooterKillRobotsIncentive) return true;
          if (++frames % 5 != 0) return false;
          for (const auto& robot : Robots(device)) {
            if (!robot || robot == crashing) continue;
            EXPECT_EQ(On(device, [&] { return robot->CurrentHitColorFilter(); }), Colour(device))
                << "the wave is of the shooter's colour";
            FireAt(robot, Colour(device), device);
          }
          return false;
        },
        "the wave destroyed", 40);
  }
  // The shooter asks on its coaching, the driver accepts; returns when both are in their next step.
  void SwitchAt(int shooter) {
    WaitStep(shooter, Step::ShooterAskSwitchIncentive, "the invitation to ask");
    SwitchRoles();
    WaitFor([&] { return SwitchState(0) == SwitchStateEnum::Idle && SwitchState(1) == SwitchStateEnum::Idle; },
            "both switches landed", 15);
  }
  // Both players press resume on the pause screen a returning device opens.
  void ResumeBoth() {
    for (int device = 0; device < 2; ++device)
      ASSERT_TRUE(Player(device).Tap(std::string(run::testing::PAUSE_SCREEN) + "/PauseView/ResumeButton")) << device;
    WaitFor([&] { return !Find<GyroData>(0)->_paused && !Find<GyroData>(1)->_paused; }, "both resumed", 10);
  }
  int Calls(int device, const std::string& function) {
    int count = 0;
    const std::string id = Id(device);
    for (const auto& entry : Server().CallLog())
      if (entry.playerId == id && entry.call == "ExecuteFunction" &&
          entry.request.find("\"" + function + "\"") != std::string::npos)
        ++count;
    return count;
  }
};

struct AnalyticsRow {
  const char* name;
  int perDevice;
};

constexpr AnalyticsRow TUTORIAL_ANALYTICS[] = {
    {"TUTO_DriverTilt", 1},  {"TUTO_ShooterTilt", 1},  {"TUTO_ShooterPress", 1}, {"TUTO_ShooterKill", 1},
    {"TUTO_ShooterCall", 1}, {"TUTO_DriverAccept", 2}, {"TUTO_Done", 1},         {"TUTO_Reset", 0},
};

class TutorialFlowTest : public ::testing::TestWithParam<PlayerRole> {};

// Each player coaches both roles: a first pass in its starting role, the two meeting before the request and
// before the acceptance (the driver waiting first in one pass, the shooter in the other), a second pass after
// the switch, and the end after the second switch, when both are back in their starting roles. The end marks
// both players, uploads each player's record once and starts the real run with one score for the duo.
TEST_P(TutorialFlowTest, BothPlayersCoachedThroughBothRolesThenTheRealRunStarts) {
  TutoDuo duo(GetParam());
  const int driver = duo.Drives(0) ? 0 : 1;
  const int shooter = 1 - driver;
  ASSERT_TRUE(duo.Run(0)->TutorialMode());
  EXPECT_EQ(duo.On(0, [&] { return duo.Find<TutorialManager>(0)->Model()->roomOwnerStartedAs.Get(); }), GetParam());
  const int uploads[2] = {duo.Calls(0, "SetPlayfabUserData"), duo.Calls(1, "SetPlayfabUserData")};

  duo.Drive(driver);
  duo.StepFor(1);
  EXPECT_EQ(duo.StepOf(driver), Step::DriverWaitForShooter) << "the driver waits for the shooter's coaching";
  duo.Shoot(shooter, true);
  const int kills = duo.RobotKills(shooter);
  duo.SwitchAt(shooter);
  // Each pass begins once its device's switch coaching and get-ready banner are over.
  duo.WaitStep(driver, Step::ShooterAimIncentive, "the first driver's shooter pass");
  duo.WaitStep(shooter, Step::DriverMoveIncentive, "the first shooter's driver pass");

  duo.Shoot(driver, false);
  duo.WaitStep(driver, Step::ShooterWaitForDriver, "the new shooter waiting");
  duo.StepFor(1);
  EXPECT_EQ(duo.StepOf(driver), Step::ShooterWaitForDriver) << "the shooter waits for the driver's coaching";
  EXPECT_FALSE(duo.Player(driver).IsInteractable(CombatDuo::SWITCH_BUTTON)) << "and cannot ask yet";
  duo.Drive(shooter);
  duo.SwitchAt(driver);
  for (int device = 0; device < 2; ++device) duo.WaitStep(device, Step::TutoDone, "the end of the tutorial");

  EXPECT_LT(kills, 3) << "the robot that reached the car counted for the step without a kill";
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.steps[device], Passes(device == driver));
    EXPECT_EQ(duo.StepOf(device), Step::TutoDone);
    EXPECT_EQ(duo.Drives(device), device == driver) << "back in its starting role";
    for (const auto& row : TUTORIAL_ANALYTICS) EXPECT_EQ(duo.Events(device, row.name), row.perDevice) << row.name;
    EXPECT_FALSE(duo.Run(device)->TutorialMode());
    EXPECT_TRUE(duo.On(device, [] {
      const PlayersManager& players = PlayersManager::Instance();
      return players.LocalPlayerHandler().HasPlayedTutorial() && players.MateHandler().HasPlayedTutorial();
    })) << "both players marked in their models";
    EXPECT_TRUE(duo.LobbyDuo::Record(device).hasPlayedTutorial);
    EXPECT_EQ(duo.Calls(device, "SetPlayfabUserData"), uploads[device] + 1);
    EXPECT_EQ(duo.Log(device).Count(platform::LogType::Error), 0) << "the tutorial's switches find no loop, rightly";
  }

  const auto speed = [&](int device) {
    return duo.On(device, [&] { return duo.Find<GlobalSpeedManager>(device)->Model()->currentSpeed.Get(); });
  };
  const float startSpeed = speed(driver);
  duo.StepFor(3);
  EXPECT_GT(speed(driver), startSpeed) << "the speed ramps once out of the tutorial";
  const int score = duo.On(driver, [&] { return duo.Shared(driver).GetCurrentGameScore(); });
  EXPECT_GT(score, 0);
  EXPECT_NEAR(duo.On(shooter, [&] { return duo.Shared(shooter).GetCurrentGameScore(); }), score, 1);
}

INSTANTIATE_TEST_SUITE_P(OwnerRole, TutorialFlowTest, ::testing::Values(PlayerRole::Driving, PlayerRole::Shooting),
                         [](const auto& info) { return info.param == PlayerRole::Driving ? "Driver" : "Shooter"; });

// Both players at the meeting point, the shooter invited to ask; the driver's device then drops out
// (`away` cuts its link or kills its process) and the shooter asks at once, before it sees its mate gone.
void AskWhileTheDriverIsAway(TutoDuo& duo, int driver, const std::function<void()>& away) {
  const int shooter = 1 - driver;
  duo.Drive(driver);
  duo.Shoot(shooter, false);
  duo.WaitStep(shooter, Step::ShooterAskSwitchIncentive, "the shooter invited");
  away();
  ASSERT_TRUE(duo.Player(shooter).Tap(CombatDuo::SWITCH_BUTTON));
  EXPECT_EQ(duo.StepOf(shooter), Step::ShooterAskedForSwitch);
}

// Once back, the driver accepts the request it never saw change and both begin their second pass.
void AcceptOnceBack(TutoDuo& duo, int driver) {
  duo.WaitStep(driver, Step::DriverAcceptSwitchIncentive, "the driver meeting the request", 5);
  duo.ResumeBoth();
  duo.WaitFor([&] { return duo.SwitchState(driver) == SwitchStateEnum::SwitchRequest; }, "the request followed", 5);
  ASSERT_TRUE(duo.Player(driver).Tap(CombatDuo::SWITCH_BUTTON));
  duo.WaitFor(
      [&] {
        return duo.StepOf(driver) == Step::ShooterAimIncentive && duo.StepOf(1 - driver) == Step::DriverMoveIncentive;
      },
      "both in their second pass", 15);
}

// A driver whose phone restarts at the meeting point comes back at its stored step and, the shooter having
// asked meanwhile, is invited at once to accept.
TEST(TutorialRejoinTest, ARestartedDriverResumesItsStoredStepAndGoesToAcceptAtOnce) {
  TutoDuo duo(PlayerRole::Shooting);
  constexpr int DRIVER = 1;
  AskWhileTheDriverIsAway(duo, DRIVER, [&] { duo.harness->RestartDevice(DRIVER); });
  duo.Start({DRIVER});
  duo.coaching[DRIVER].clear();
  duo.Watch(DRIVER);
  duo.WaitFor([&] { return duo.Run(DRIVER) && duo.Run(DRIVER)->Playing(); }, "the driver back in the run", 60);
  EXPECT_EQ(duo.coaching[DRIVER], std::vector<std::string>{"DriverAcceptSwitchIncentive"});
  AcceptOnceBack(duo, DRIVER);
}

// A link cut at the meeting point while the shooter asks: the room's model comes back without change events,
// and the driver still meets the request.
TEST(TutorialRejoinTest, ALinkCutAtTheMeetingPointWhileTheMateAsksLetsBothGoOnOnceBack) {
  TutoDuo duo(PlayerRole::Driving);
  constexpr int DRIVER = 0;
  AskWhileTheDriverIsAway(duo, DRIVER, [&] { duo.harness->SetRoomLinkCut(DRIVER, true); });
  duo.WaitFor([&] { return !duo.InRoom(DRIVER) && !duo.MateConnected(1 - DRIVER); }, "the link gone");
  EXPECT_EQ(duo.StepOf(DRIVER), Step::DriverWaitForShooter) << "the request never reached the driver";
  duo.harness->SetRoomLinkCut(DRIVER, false);
  duo.WaitFor([&] { return duo.InRoom(DRIVER) && duo.MateConnected(DRIVER) && duo.MateConnected(1 - DRIVER); },
              "back in the room");
  AcceptOnceBack(duo, DRIVER);
}

}  // namespace
}  // namespace combat::testing
