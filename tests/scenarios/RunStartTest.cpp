/*
 * Plays the start of a second run in a room that still holds the first run's shared values. One
 * helper fills those values from both devices and waits until they have replicated; the test then
 * starts the owner, then the guest, and compares the guest's journal of change events with the
 * exact order of its clearing writes. It ends by checking that both devices read zero and unpaused
 * once play is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/FacadeJournal.h"
#include "run/RunDuoSupport.h"

namespace run::testing {
namespace {

using Lines = std::vector<std::string>;
using Pause = GameplayRealtimeModel::PauseStateEnum;

// What a finished run leaves in the room: both devices' coins, the score, the kills, the firing turret
// and both pause slots.
void LeaveAPreviousRunsValues(RunDuo& duo) {
  duo.On(0, [&] {
    GameplayRealtimeData& shared = duo.Shared(0);
    shared.AddCurrentGameCoin(3);
    shared.SetCurrentGameScore(100);
    shared.AddCurrentGameRobotKillCount(2);
    shared.AddCurrentGameBossKillCount(1);
    shared.AddCurrentGamePinataKillCount(1);
    shared.SetIsShooting(true);
    shared.SetRoomOwnerPauseState(Pause::Paused);
  });
  duo.On(1, [&] {
    duo.Shared(1).AddCurrentGameCoin(4);
    duo.Shared(1).SetRoomGuestPauseState(Pause::Paused);
  });
  // Time for the writes to cross. Device 1 must then read 7, its own 4 plus the owner's 3, which
  // shows that the coin total sums both players' shares.
  duo.StepFor(0.5);
  ASSERT_EQ(duo.On(1, [&] { return duo.Shared(1).GetCurrentGameCoins(); }), 7);
}

TEST(RunStartTest, EachDeviceClearsThePreviousRunsValuesInOrderAndBothStartFromNothing) {
  RunDuo duo;
  LeaveAPreviousRunsValues(duo);
  FacadeJournal journals[2];
  // Watching begins after the old values are in place, so the journals do not record the setup's
  // own writes.
  for (int device = 0; device < 2; ++device) duo.On(device, [&] { journals[device].Watch(duo.Shared(device)); });

  ASSERT_TRUE(duo.Player(0).Tap(lobby::testing::MAIN_BUTTON));
  duo.StepFor(0.3);
  // Drops what the owner's start sent over during the 0.3 seconds, which would otherwise stand
  // ahead of the guest's own lines.
  journals[1].lines.clear();
  // The guest's start runs inside its Join press: what it raises there is its own writes alone.
  ASSERT_TRUE(duo.Player(1).Tap(lobby::testing::MAIN_BUTTON));
  ASSERT_TRUE(duo.Running(1));
  EXPECT_EQ(journals[1].lines,
            (Lines{"coins 3", "score 0", "robots 0", "bosses 0", "pinatas 0", "shooting 0", "guest Unpaused"}))
      << "the guest clears only its own coins; the owner's 3 go with the owner's start";

  duo.WaitFor([&] { return duo.BothPlaying(); }, "both devices playing");
  duo.StepFor(0.5);
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    duo.On(device, [&] {
      GameplayRealtimeData& shared = duo.Shared(device);
      EXPECT_EQ(shared.GetCurrentGameCoins(), 0);
      EXPECT_EQ(shared.GetCurrentGameScore(), 0);
      EXPECT_EQ(shared.GetCurrentGameRobotKillCount(), 0);
      EXPECT_EQ(shared.GetCurrentGameBossKillCount(), 0);
      EXPECT_EQ(shared.GetCurrentGamePinataKillCount(), 0);
      EXPECT_EQ(shared.GetRoomOwnerPauseState(), Pause::Unpaused);
      EXPECT_EQ(shared.GetRoomGuestPauseState(), Pause::Unpaused);
    });
  }
}

}  // namespace
}  // namespace run::testing
