#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunDuoSupport.h"

namespace run::testing {
namespace {

using S = QyrPlayerStateEnum;
using Pause = GameplayRealtimeModel::PauseStateEnum;

bool BackInRoom(RunDuo& duo, int device) {
  return duo.InRoom(device) && duo.On(device, [] { return PlayersManager::Instance().IsLocalPlayerConnected(); }) &&
         duo.MateConnected(1 - device);
}

// Long enough for the device and the room server to give each other up.
void CutRoomLink(RunDuo& duo, int device) {
  duo.harness->SetRoomLinkCut(device, true);
  duo.StepFor(8);
  duo.harness->SetRoomLinkCut(device, false);
}

int DriverOf(RunDuo& duo) {
  return duo.Players(0).IsLocalPlayerDriver() ? 0 : 1;
}

void PickUpCoin(RunDuo& duo) {
  const int driver = DriverOf(duo);
  duo.On(driver, [&] { duo.Car(driver)->OnCoinPickedUpEvent.Invoke(); });
}

// The car set up again (announced anew) keeps one coin and one death handler: a coin counts once, a death ends
// play once and the room owner sends one "Defeat".
TEST(GameplayControllerReturnTest, ACarSetUpAgainHandlesEachCoinAndItsDeathOnce) {
  RunDuo duo;
  duo.PassTutorial();
  duo.StartRun();
  for (int device = 0; device < 2; ++device)
    duo.On(device, [&] { CarController::OnNewCarInstanciatedEvent().Invoke(duo.Car(device)); });
  PickUpCoin(duo);
  duo.StepFor(0.5);
  EXPECT_EQ(duo.Shared(0).GetCurrentGameCoins(), 1);
  EXPECT_EQ(duo.Shared(1).GetCurrentGameCoins(), 1);

  for (int device = 0; device < 2; ++device) duo.On(device, [&] { duo.Car(device)->OnDeathEvent.Invoke(); });
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_FALSE(duo.Run(device)->Playing());
    EXPECT_EQ(CountIn(duo.History(device), "Players died"), 1);
    EXPECT_EQ(CountIn(duo.History(device), "Stop gameplay"), 1);
    EXPECT_EQ(duo.PausedSystems(device), "enemies explosions decor tilt turret hud tutorial car");
    EXPECT_EQ(duo.GameEvents(device, "Defeat"), device == 0 ? 1 : 0);
  }
}

// The pause of the drop was written out of the room, where writes are dropped, and the mate had paused
// already: the returning device writes its slot again.
TEST(GameplayControllerReturnTest, ADeviceBackDuringPlayIsPausedOnBothDevicesAndInItsSlot) {
  for (int dropped : {0, 1}) {
    SCOPED_TRACE(dropped);
    RunDuo duo;
    duo.StartRun();
    duo.StepFor(1);
    CutRoomLink(duo, dropped);
    duo.WaitFor([&] { return BackInRoom(duo, dropped); }, "the dropped device back in its room");
    duo.StepFor(1);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      GameplayRealtimeData& shared = duo.Shared(device);
      EXPECT_EQ(dropped == 0 ? shared.GetRoomOwnerPauseState() : shared.GetRoomGuestPauseState(), Pause::Paused);
      EXPECT_TRUE(duo.Visible(device, PAUSE_SCREEN));
      EXPECT_TRUE(duo.Run(device)->Playing());
      EXPECT_EQ(duo.State(device), S::Playing);
    }
  }
}

// A drop while the mate waits for the end of this device's intro: the intro plays again and both start together.
TEST(GameplayControllerReturnTest, ADeviceBackDuringItsIntroReplaysItAndStartsWithItsMate) {
  for (int dropped : {0, 1}) {
    SCOPED_TRACE(dropped);
    RunDuo duo;
    duo.PressPlayAndJoinWithSlowIntro(dropped, 12);
    duo.WaitFor([&] { return duo.State(1 - dropped) == S::InGameplayReady && duo.State(dropped) == S::Intro; },
                "the mate ready, this device in its intro");
    CutRoomLink(duo, dropped);
    duo.WaitFor([&] { return BackInRoom(duo, dropped); }, "the dropped device back in its room");
    duo.WaitFor(
        [&] {
          if (!duo.Run(dropped)->Playing()) {
            EXPECT_NE(duo.State(dropped), S::Playing) << "said Playing before play started";
            EXPECT_NE(duo.Players(1 - dropped).MateHandler().CurrentState(), S::Playing) << "the mate was told Playing";
          }
          if (duo.Run(1 - dropped)->Playing()) {
            const S state = duo.State(dropped);
            EXPECT_TRUE(state == S::InGameplayReady || state == S::Playing) << "the mate started alone";
          }
          return duo.BothPlaying();
        },
        "both devices playing", 30);
    EXPECT_EQ(std::count(duo.states[dropped].begin(), duo.states[dropped].end(), S::Intro), 2);
    EXPECT_FALSE(duo.Visible(dropped, PAUSE_SCREEN));
  }
}

// The app controller's call after a return, made while this device is still in its intro: its state stays the
// intro's, so the waiting mate does not start alone.
TEST(GameplayControllerReturnTest, AReconnectionBeforePlayLeavesTheStateToTheIntro) {
  RunDuo duo;
  duo.PressPlayAndJoinWithSlowIntro(1, 3);
  duo.WaitFor([&] { return duo.State(0) == S::InGameplayReady && duo.State(1) == S::Intro; },
              "the owner ready, the guest in its intro");
  duo.On(1, [&] { duo.Run(1)->OnReconnection(); });
  duo.StepFor(0.5);
  EXPECT_EQ(duo.State(1), S::Intro);
  EXPECT_FALSE(duo.Run(0)->Playing());
  duo.WaitFor([&] { return duo.BothPlaying(); }, "both devices playing");
}

// The owner's link goes just after it created the car, before the creation reached the room: back in the room
// and finding no car there, it creates the car again, and both play the intro and start together.
TEST(GameplayControllerReturnTest, ACarLostWithTheOwnersLinkIsCreatedAgain) {
  RunDuo duo;
  duo.PressPlayAndJoin();
  duo.WaitFor([&] { return duo.State(0) == S::Intro; }, "the car announced on the owner's device");
  CutRoomLink(duo, 0);
  duo.WaitFor([&] { return BackInRoom(duo, 0); }, "the owner back in its room");
  duo.WaitFor([&] { return duo.BothPlaying(); }, "both devices playing");
  for (int device = 0; device < 2; ++device) EXPECT_TRUE(duo.Car(device)) << device;
}

// A device killed during play starts again as a new process, signs in, rejoins the room and re-enters the run
// as a joining device: no intro, nothing reset, paused with the pause screen, its mate paused too.
TEST(GameplayControllerReturnTest, ADeviceRestartedDuringPlayRejoinsTheRunPaused) {
  struct Case {
    int restarted;
    double relaunchAfter;  // seconds between the kill and the relaunch
  };
  // At once, and once the room server has given the killed device up.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 8}, Case{1, 8}}) {
    const int restarted = c.restarted;
    SCOPED_TRACE(::testing::Message() << "device " << restarted << " relaunched after " << c.relaunchAfter << " s");
    RunDuo duo;
    duo.StartRun();
    PickUpCoin(duo);
    duo.StepFor(2);
    // The road's own coins count too, until play stops.
    const int coinsBefore = duo.Shared(0).GetCurrentGameCoins();
    const PlayerRole role = duo.Players(restarted).LocalPlayerRole();

    duo.harness->RestartDevice(restarted);
    duo.StepFor(c.relaunchAfter);
    duo.Start({restarted});
    duo.states[restarted].clear();
    duo.WaitFor(
        [&] {
          auto run = duo.Run(restarted);
          return run && run->Playing();
        },
        "the restarted device playing again", 40);
    duo.StepFor(1);

    EXPECT_EQ(duo.StartsFrom(restarted, "AppController::OnMateConnected"), 1);
    std::vector<S> after(std::find(duo.states[restarted].begin(), duo.states[restarted].end(), S::LoadingGameplay),
                         duo.states[restarted].end());
    EXPECT_EQ(after, (std::vector<S>{S::LoadingGameplay, S::Playing}));
    EXPECT_EQ(duo.Players(restarted).LocalPlayerRole(), role);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_TRUE(duo.Visible(device, PAUSE_SCREEN));
      EXPECT_GE(duo.Shared(device).GetCurrentGameCoins(), coinsBefore) << "nothing reset";
      EXPECT_EQ(duo.Shared(device).GetCurrentGameCoins(), duo.Shared(0).GetCurrentGameCoins());
      GameplayRealtimeData& shared = duo.Shared(device);
      EXPECT_EQ(restarted == 0 ? shared.GetRoomOwnerPauseState() : shared.GetRoomGuestPauseState(), Pause::Paused);
      ASSERT_TRUE(duo.Car(device));
      EXPECT_EQ(duo.PausedSystems(device), "enemies explosions decor tilt turret hud tutorial car");
      const bool drives = duo.Players(device).IsLocalPlayerDriver();
      EXPECT_EQ(duo.Car(device)->IsLocalPlayerDriver(), drives);
      EXPECT_EQ(duo.On(device, [&] { return duo.Car(device)->Model()->IsOwnedLocally(); }), drives);
      EXPECT_FALSE(duo.Visible(device, lobby::testing::LOBBY_TAB));
      EXPECT_FALSE(duo.Visible(device, lobby::testing::POPUP_CONTENT));
      EXPECT_FALSE(duo.Visible(device, TRANSITION));
    }
    const int coinsAtRejoin = duo.Shared(0).GetCurrentGameCoins();
    PickUpCoin(duo);
    duo.StepFor(0.5);
    EXPECT_EQ(duo.Shared(0).GetCurrentGameCoins(), coinsAtRejoin + 1) << "a coin counts once after the rejoin";
  }
}

// A device killed during its mate's intro rejoins as a joining device, playing at once and paused; the mate's
// intro then ends with a mate that already plays, and it starts too, paused by its mate.
TEST(GameplayControllerReturnTest, ADeviceRestartedDuringItsMatesIntroLetsTheMateStartPaused) {
  for (int restarted : {0, 1}) {
    SCOPED_TRACE(restarted);
    RunDuo duo;
    duo.SetCutsceneLength(1 - restarted, 12);
    duo.PressPlayAndJoin();
    duo.WaitFor([&] { return duo.State(1 - restarted) == S::Intro; }, "the mate in its intro");
    duo.harness->RestartDevice(restarted);
    duo.Start({restarted});
    duo.WaitFor(
        [&] {
          auto run = duo.Run(restarted);
          return run && run->Playing() && duo.Run(1 - restarted)->Playing();
        },
        "both devices playing", 40);
    duo.StepFor(0.5);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_TRUE(duo.Visible(device, PAUSE_SCREEN));
      EXPECT_EQ(duo.On(device, [&] { return duo.Run(device)->GetLocalPlayerPauseState(); }), Pause::Paused);
    }
  }
}

}  // namespace
}  // namespace run::testing
