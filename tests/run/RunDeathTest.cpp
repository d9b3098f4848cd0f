#include <gtest/gtest.h>

#include <string>

#include "RunEndSupport.h"
#include "online/QyrRealtime.h"
#include "platform/backend/BackendTestControls.h"
#include "progression/LeaderboardManager.h"
#include "run/DuoToBeatController.h"
#include "run/DuoToBeatWidgetHandler.h"
#include "run/SegmentsManager.h"

namespace run::testing {
namespace {

constexpr int OWNER = EndDuo::OWNER;
constexpr int GUEST = EndDuo::GUEST;

// Whether the player sees the HUD's duo-to-beat widget.
bool SeesDuoToBeat(EndDuo& duo, int device) {
  const std::string path =
      duo.On(device, [&] { return duo.Run(device)->_duoToBeatController->_widgetHandler->GetSceneObject().Path(); });
  return duo.Player(device).IsVisible(path);
}

int CarsInRoom(EndDuo& duo, int device) {
  return duo.On(device, [] {
    int cars = 0;
    for (const auto& object : QyrRealtime::Instance()->NetworkedObjects())
      if (object->GetComponent<CarController>()) ++cars;
    return cars;
  });
}

// The run leaves these values: coins on both devices' counters, kills from the shooter's device; the score is
// set on the driver's device, its one writer, in the frame the car dies.
void EndRun(EndDuo& duo, int ownerCoins, int guestCoins, int robots, int bosses, int score) {
  duo.On(OWNER, [&] { duo.Shared(OWNER).AddCurrentGameCoin(ownerCoins); });
  duo.On(GUEST, [&] {
    duo.Shared(GUEST).AddCurrentGameCoin(guestCoins);
    duo.Shared(GUEST).AddCurrentGameRobotKillCount(robots);
    duo.Shared(GUEST).AddCurrentGameBossKillCount(bosses);
  });
  duo.StepFor(0.3);
  const int driver = duo.Driver();
  duo.On(driver, [&] {
    auto& shared = duo.Shared(driver);
    const float coordinate = duo.Run(driver)->_segmentsManager->DistanceTraveled();
    shared.SetDistanceTraveledInTuto(coordinate - static_cast<float>(score));
    shared.SetCurrentGameScore(score);
  });
  duo.KillCar();
}

// Each device shows its own death screen after half a second of real time, credits its own player's coins
// once, ranks the duo's score and stores its mission progress; the room owner alone sends "Defeat". Each player
// then goes back to the lobby alone.
TEST(RunDeathTest, EachDeviceWritesItsPlayersResultsOnceAndReturnsAlone) {
  EndDuo duo;
  const std::int64_t before[2] = {duo.SoftCurrency(OWNER), duo.SoftCurrency(GUEST)};
  for (int device = 0; device < 2; ++device) EXPECT_TRUE(SeesDuoToBeat(duo, device)) << device;
  EndRun(duo, 10, 15, 3, 1, 1234);
  duo.StepFor(1);

  // A later death event, or a reset of the shared values, writes nothing more.
  for (int device = 0; device < 2; ++device)
    duo.On(device, [&] {
      duo.Shared(device).ResetCurrentGameCoins();
      duo.Car(device)->OnDeathEvent.Invoke();
    });
  duo.StepFor(1);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_FALSE(duo.Run(device)->Playing());
    EXPECT_TRUE(duo.Run(device)->Running()) << "behind the death screen until the player returns";
    EXPECT_TRUE(duo.DeathShown(device));
    EXPECT_EQ(duo.GameEvents(device, "Defeat"), device == OWNER ? 1 : 0);
    EXPECT_EQ(CountIn(duo.History(device), "Players died"), 1);
    EXPECT_EQ(duo.SoftCurrency(device), before[device] + 25);
    EXPECT_EQ(duo.CallsBy(device, "ExecuteFunction", "AddSoftCurrency"), 1);
    EXPECT_EQ(duo.On(device, [] { return LeaderboardManager::Instance().GetCurrentHighScore(); }), 1234);
    const auto stored = duo.Server().InspectPlayerData(duo.Id(device), "playerLeaderboardEntries");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored->find("1234"), std::string::npos) << *stored;
    EXPECT_NE(stored->find(duo.Code(1 - device)), std::string::npos) << "keyed by the mate's code";
    // Level 1's missions: 150 coins, 20 robots, 1 boss.
    ASSERT_TRUE(duo.StoredMission(device, "mission_001"));
    EXPECT_EQ(duo.StoredMission(device, "mission_001")->ObjectiveProgress, 25);
    EXPECT_EQ(duo.StoredMission(device, "mission_002")->ObjectiveProgress, 3);
    EXPECT_TRUE(duo.StoredMission(device, "mission_003")->MissionCompleted);
  }

  duo.ReturnToLobby(GUEST);
  duo.WaitFor([&] { return duo.BackInLobby(GUEST); }, "the guest in the lobby", 10);
  EXPECT_TRUE(duo.DeathShown(OWNER)) << "the owner stays until its player returns";
  EXPECT_TRUE(duo.Run(OWNER)->Running());
  duo.ReturnToLobby(OWNER);
  duo.WaitFor([&] { return duo.BackInLobby(OWNER); }, "the owner in the lobby", 10);
  EXPECT_FALSE(duo.Car(OWNER)) << "the car went with the run";
  EXPECT_FALSE(duo.Car(GUEST));
  for (int device = 0; device < 2; ++device)
    EXPECT_FALSE(SeesDuoToBeat(duo, device)) << "the HUD's widget went with the run";
  for (int device = 0; device < 2; ++device) EXPECT_EQ(duo.SoftCurrency(device), before[device] + 25) << device;
}

// Without coins there is nothing to credit; a credit that fails keeps the coin mission and every later step.
TEST(RunDeathTest, NoCoinsSkipTheCreditAndAFailedCreditSkipsNothingElse) {
  struct Row {
    const char* what;
    int coins;
    bool creditFails;
  };
  const Row rows[] = {{"no coins", 0, false}, {"the credit fails", 4, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EndDuo duo;
    if (row.creditFails) {
      platform::backend::InjectedFailure failure;
      failure.call = "ExecuteFunction";
      failure.functionName = "AddSoftCurrency";
      duo.Server().InjectFailure(failure);
    }
    const std::int64_t before = duo.SoftCurrency(OWNER);
    const int refreshes = duo.CallsBy(OWNER, "GetInventoryItems");
    EndRun(duo, row.coins, 0, 2, 0, 50);
    duo.StepFor(1);
    EXPECT_EQ(duo.CallsBy(OWNER, "ExecuteFunction", "AddSoftCurrency"), row.coins > 0 ? 1 : 0);
    EXPECT_EQ(duo.SoftCurrency(OWNER), before);
    ASSERT_TRUE(duo.StoredMission(OWNER, "mission_001"));
    EXPECT_EQ(duo.StoredMission(OWNER, "mission_001")->ObjectiveProgress, row.coins);
    EXPECT_EQ(duo.StoredMission(OWNER, "mission_002")->ObjectiveProgress, 2);
    EXPECT_GT(duo.CallsBy(OWNER, "GetInventoryItems"), refreshes) << "the inventory is refreshed all the same";
    EXPECT_TRUE(duo.DeathShown(OWNER));
  }
}

// A new duo's first run is its tutorial: a death there shows no death screen, sends "Reset" on each device,
// and restarts the run once on each, with one car.
TEST(RunDeathTest, ATutorialDeathRestartsTheRunOncePerDeviceWithOneCar) {
  EndDuo duo(false);
  ASSERT_TRUE(duo.Run(OWNER)->TutorialMode());
  const int games[2] = {duo.GamesStarted(OWNER), duo.GamesStarted(GUEST)};
  duo.KillCar();
  duo.WaitFor([&] { return !duo.Run(OWNER)->Playing() && !duo.Run(GUEST)->Playing(); }, "the run stopped", 2);
  duo.WaitFor([&] { return duo.BothPlaying(); }, "both playing the new run", 30);
  duo.StepFor(1);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.Events(device, "TUTO_Reset"), 1);
    EXPECT_EQ(CountIn(duo.History(device), "Tuto restart"), 1);
    EXPECT_EQ(duo.GamesStarted(device), games[device] + 1);
    EXPECT_FALSE(duo.DeathShown(device));
    EXPECT_EQ(CarsInRoom(duo, device), 1);
    EXPECT_FALSE(duo.Car(device)->IsDead());
    EXPECT_FALSE(duo.StoredMission(device, "mission_001")) << "a tutorial death writes no results";
  }
}

}  // namespace
}  // namespace run::testing
