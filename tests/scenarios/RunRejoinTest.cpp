#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RunRoadSupport.h"

namespace run::testing {
namespace {

using S = QyrPlayerStateEnum;
using Pause = GameplayRealtimeModel::PauseStateEnum;

// A duo whose owner is forced into a role, so that a test picks which device drives.
struct RoleDuo : RunDuo {
  explicit RoleDuo(PlayerRole ownerRole)
      : RunDuo([ownerRole](int device, LobbyManager& lobby) {
          if (device == 0) lobby._forceLocalPlayerToRole = ownerRole;
        }) {}

  Pause Slot(int device, bool ofRoomOwner) {
    return On(device, [&] {
      return ofRoomOwner ? Shared(device).GetRoomOwnerPauseState() : Shared(device).GetRoomGuestPauseState();
    });
  }
  int Coins(int device) {
    return On(device, [&] { return Shared(device).GetCurrentGameCoins(); });
  }
  int Score(int device) {
    return On(device, [&] { return Shared(device).GetCurrentGameScore(); });
  }
};

struct RestartRow {
  const char* what;
  PlayerRole ownerRole;
  int restarted;
  bool restartedDrives;
};

constexpr RestartRow RESTARTS[] = {
    {"the guest, driving", PlayerRole::Shooting, 1, true},
    {"the guest, shooting", PlayerRole::Driving, 1, false},
    {"the owner, driving", PlayerRole::Driving, 0, true},
};

// Steps frame by frame, noting the segment queue as device `watched` shows it.
void Drive(RunDuo& duo, SegmentWatch& watch, int watched, double seconds) {
  RoadView road{duo};
  const double until = duo.harness->Now() + seconds;
  while (duo.harness->Now() < until - 1e-9) {
    duo.StepFor(duo.harness->FrameTime());
    watch.Note(road.Model(watched).spawnedSegmentsIdentifiers);
  }
}

// Play a while, leave coins on both sides and a score, then kill one device's process and open the app
// again on it; returns once that device plays again. The watch notes the road as the mate shows it.
void PlayThenRestart(RoleDuo& duo, int restarted, SegmentWatch& watch) {
  const int mate = 1 - restarted;
  duo.StartRun();
  Drive(duo, watch, mate, 1);
  duo.On(0, [&] {
    duo.Shared(0).AddCurrentGameCoin(2);
    duo.Shared(0).SetCurrentGameScore(42);
  });
  duo.On(1, [&] { duo.Shared(1).AddCurrentGameCoin(3); });
  Drive(duo, watch, mate, 0.5);

  duo.harness->RestartDevice(restarted);
  duo.Start({restarted});
  duo.states[restarted].clear();
  duo.WaitFor([&] { return duo.Run(restarted) && duo.Run(restarted)->Playing(); }, "the restarted device playing", 60);
  Drive(duo, watch, mate, 1);
}

TEST(RunRejoinTest, ADeviceRestartedDuringPlayComesBackPausedIntoTheSameRun) {
  for (const auto& row : RESTARTS) {
    SCOPED_TRACE(row.what);
    RoleDuo duo(row.ownerRole);
    const int restarted = row.restarted;
    const int mate = 1 - restarted;
    SegmentWatch watch;
    PlayThenRestart(duo, restarted, watch);

    EXPECT_EQ(duo.StartsFrom(restarted, "AppController::OnMateConnected"), 1);
    EXPECT_EQ(duo.GamesStarted(restarted), 1);
    const auto& states = duo.states[restarted];
    EXPECT_EQ(std::find(states.begin(), states.end(), S::Intro), states.end()) << "no intro on the way back";
    EXPECT_EQ(duo.State(restarted), S::Playing);
    EXPECT_EQ(duo.Players(restarted).IsLocalPlayerDriver(), row.restartedDrives);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_EQ(duo.Coins(device), 5) << "nothing reset";
      EXPECT_EQ(duo.Score(device), 42);
      EXPECT_EQ(duo.Slot(device, restarted == 0), Pause::Paused) << "the restarted device's own slot";
      EXPECT_EQ(duo.Slot(device, mate == 0), Pause::Paused) << "its mate's slot";
      EXPECT_TRUE(duo.Visible(device, PAUSE_SCREEN));
    }
    auto car = duo.Car(restarted);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->OnCoinPickedUpEvent.ListenerCount(), 1u) << "one coin handler";
  }
}

// The road goes on where it was: the restarted device places the road's blocks at the replicated
// coordinate, as driver it lays them on after the last one, and no segment is skipped or entered twice.
TEST(RunRejoinTest, ADeviceRestartedDuringPlayGoesOnWithTheRoadWhereItWas) {
  for (const auto& row : RESTARTS) {
    SCOPED_TRACE(row.what);
    RoleDuo duo(row.ownerRole);
    RoadView road{duo};
    const int restarted = row.restarted;
    const int mate = 1 - restarted;
    const int driver = row.restartedDrives ? restarted : mate;
    SegmentWatch watch;
    PlayThenRestart(duo, restarted, watch);

    EXPECT_EQ(road.Model(restarted).playerPseudoCoordinate.Get(), road.Model(mate).playerPseudoCoordinate.Get());
    ExpectSameBlocks(road.BlockZ(driver), road.BlockZ(1 - driver));
    ExpectContiguous(road.RearEdges(driver), 20);

    // Both resume, as the pause screen's handshake ends.
    for (int device = 0; device < 2; ++device) duo.On(device, [&] { duo.Run(device)->PauseGame(false, false); });
    const float coordinate = road.Model(mate).playerPseudoCoordinate;
    Drive(duo, watch, mate, 20);
    EXPECT_GT(road.Model(mate).playerPseudoCoordinate.Get(), coordinate + 150) << "the road moves again";
    ExpectContiguous(road.RearEdges(driver), 20);
    watch.ExpectEnteredInQueueOrder(3);
    ExpectSameBlocks(road.BlockZ(driver), road.BlockZ(1 - driver));
  }
}

TEST(RunRejoinTest, ARestartedDeviceHandlesTheCarsDeathOnce) {
  RoleDuo duo(PlayerRole::Driving);
  SegmentWatch watch;
  PlayThenRestart(duo, 1, watch);
  ASSERT_TRUE(duo.Car(1));
  EXPECT_EQ(duo.Car(1)->OnDeathEvent.ListenerCount(), 1u);
}

// The phone loses the network during play and finds it again: it comes back into the room with its own
// slot saying Paused, and its mate, which saw it leave, is paused too.
TEST(RunRejoinTest, ALinkCutAndRestoredDuringPlayLeavesBothPausedWithTheSlotSayingSo) {
  for (int cut : {0, 1}) {
    SCOPED_TRACE(cut);
    RoleDuo duo(PlayerRole::Driving);
    const int mate = 1 - cut;
    duo.StartRun();
    duo.StepFor(1);
    duo.harness->SetRoomLinkCut(cut, true);
    duo.WaitFor([&] { return !duo.InRoom(cut) && !duo.MateConnected(mate); }, "both see the link gone");
    duo.harness->SetRoomLinkCut(cut, false);
    duo.WaitFor([&] { return duo.InRoom(cut) && duo.MateConnected(mate) && duo.MateConnected(cut); },
                "back in the room with its mate");
    duo.StepFor(1);

    EXPECT_EQ(duo.State(cut), S::Playing);
    for (int device = 0; device < 2; ++device) {
      SCOPED_TRACE(device);
      EXPECT_TRUE(duo.Run(device)->Playing());
      EXPECT_EQ(duo.Slot(device, cut == 0), Pause::Paused) << "the returning device's slot";
      EXPECT_EQ(duo.Slot(device, mate == 0), Pause::Paused) << "its mate's slot";
      EXPECT_TRUE(duo.Visible(device, PAUSE_SCREEN));
    }
  }
}

// Steps until both devices play, failing whenever one plays while its mate is not yet ready.
void WaitForBothPlayingTogether(RunDuo& duo) {
  duo.WaitFor(
      [&] {
        for (int device = 0; device < 2; ++device) {
          if (duo.State(device) != S::Playing) continue;
          const S other = duo.State(1 - device);
          EXPECT_TRUE(other == S::InGameplayReady || other == S::Playing) << device << " played alone";
        }
        return duo.BothPlaying();
      },
      "both devices playing", 60);
}

// A link lost during the intros: the mate, ready first, waits; the returning device plays its intro again
// on the car's new announcement; neither plays before both are ready, and neither is paused.
TEST(RunRejoinTest, ALinkCutAndRestoredDuringTheIntroStillStartsBothTogether) {
  for (int cut : {0, 1}) {
    SCOPED_TRACE(cut);
    RoleDuo duo(PlayerRole::Driving);
    const int mate = 1 - cut;
    duo.SetCutsceneLength(cut, 8);
    duo.PressPlayAndJoin();
    duo.WaitFor([&] { return duo.State(cut) == S::Intro && duo.State(mate) == S::Intro; }, "both intros under way");
    duo.harness->SetRoomLinkCut(cut, true);
    duo.WaitFor([&] { return !duo.InRoom(cut); }, "the link gone");
    duo.harness->SetRoomLinkCut(cut, false);
    WaitForBothPlayingTogether(duo);
    EXPECT_EQ(std::count(duo.states[cut].begin(), duo.states[cut].end(), S::Intro), 2);
    EXPECT_FALSE(duo.Visible(mate, PAUSE_SCREEN));
    EXPECT_FALSE(duo.Visible(cut, PAUSE_SCREEN));
  }
}

// A creation still in flight when the owner's link dies never reaches the room: the owner, back before
// play, creates the car again, or the guest would wait in LoadingGameplay and the owner in InGameplayReady.
TEST(RunRejoinTest, ACarWhoseCreationIsLostWithTheOwnersLinkIsCreatedAgain) {
  RoleDuo duo(PlayerRole::Driving);
  duo.PressPlayAndJoin();
  duo.WaitFor([&] { return duo.State(0) == S::Intro; }, "the owner's car announced on the owner's device");
  duo.harness->SetRoomLinkCut(0, true);
  duo.WaitFor([&] { return !duo.InRoom(0); }, "the link gone");
  duo.harness->SetRoomLinkCut(0, false);
  WaitForBothPlayingTogether(duo);
}

}  // namespace
}  // namespace run::testing
