/*
 * Checks the run's shared values (pause states, score, coins, kill counts, shakes and one-shot
 * flags) as two devices write and receive them through GameplayRealtimeData. Each device has a
 * journal with a line for each event it raised, so the tests check which events came, how often
 * and in what order. A write shows in the writer's own journal at once, while the mate's journal
 * gets it when Settle lets the devices exchange their changes. That is why many tests write,
 * settle, then compare both sides.
 */
#include <functional>
#include <memory>

#include "run/RunStateDuo.h"

namespace run::testing {
namespace {

using PauseStateEnum = GameplayRealtimeData::PauseStateEnum;
using Shake = GameplayRealtimeData::ScreenShakesTypesEnum;
using Lines = std::vector<std::string>;

TEST(GameplayRealtimeDataTest, WithoutAModelEveryOperationLogsItsErrorAndReadsGiveZero) {
  // Passing false leaves the devices without a model, which the assertion below confirms before
  // the rows rely on it.
  RunStateDuo duo(false);
  auto data = duo.Data(0);
  ASSERT_FALSE(data->HasModel());
  struct Row {
    const char* operation;
    std::function<int()> call;
  };
  // The comma operator gives the void operations a result of 0, so writers and readers fit the
  // same function type and one loop can expect 0 from all of them.
  const Row rows[] = {
      {"SetRoomOwnerPauseState", [&] { return data->SetRoomOwnerPauseState(PauseStateEnum::Paused), 0; }},
      {"SetRoomGuestPauseState", [&] { return data->SetRoomGuestPauseState(PauseStateEnum::Paused), 0; }},
      {"GetRoomOwnerPauseState", [&] { return static_cast<int>(data->GetRoomOwnerPauseState()); }},
      {"GetRoomGuestPauseState", [&] { return static_cast<int>(data->GetRoomGuestPauseState()); }},
      {"RaiseLeaveGameFlag", [&] { return data->RaiseLeaveGameFlag(), 0; }},
      {"RaiseTutoRestartFlag", [&] { return data->RaiseTutoRestartFlag(), 0; }},
      {"AddCurrentGameCoin", [&] { return data->AddCurrentGameCoin(3), 0; }},
      {"ResetCurrentGameCoins", [&] { return data->ResetCurrentGameCoins(), 0; }},
      {"GetCurrentGameCoins", [&] { return data->GetCurrentGameCoins(); }},
      {"SetCurrentGameScore", [&] { return data->SetCurrentGameScore(40), 0; }},
      {"GetCurrentGameScore", [&] { return data->GetCurrentGameScore(); }},
      {"AddCurrentGameRobotKillCount", [&] { return data->AddCurrentGameRobotKillCount(1), 0; }},
      {"ResetCurrentGameRobotKillCount", [&] { return data->ResetCurrentGameRobotKillCount(), 0; }},
      {"GetCurrentGameRobotKillCount", [&] { return data->GetCurrentGameRobotKillCount(); }},
      {"AddCurrentGameBossKillCount", [&] { return data->AddCurrentGameBossKillCount(1), 0; }},
      {"ResetCurrentGameBossKillCount", [&] { return data->ResetCurrentGameBossKillCount(), 0; }},
      {"GetCurrentGameBossKillCount", [&] { return data->GetCurrentGameBossKillCount(); }},
      {"AddCurrentGamePinataKillCount", [&] { return data->AddCurrentGamePinataKillCount(1), 0; }},
      {"ResetCurrentGamePinataKillCount", [&] { return data->ResetCurrentGamePinataKillCount(), 0; }},
      {"GetCurrentGamePinataKillCount", [&] { return data->GetCurrentGamePinataKillCount(); }},
      {"SetScreenShakeImpulsed", [&] { return data->SetScreenShakeImpulsed(Shake::MidEarthquake), 0; }},
      {"SetIsShooting", [&] { return data->SetIsShooting(true), 0; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.operation);
    EXPECT_EQ(duo.On(0, row.call), 0);
    EXPECT_TRUE(duo.Log(0).Contains(
        platform::LogType::Error, std::string("GameplayRealtimeData::") + row.operation + " : realtime model is null"));
  }
  // The refused operations must not raise events either.
  EXPECT_TRUE(duo.journals[0].lines.empty());
}

TEST(GameplayRealtimeDataTest, WritingTheStoredValueAgainRaisesNothingOnEitherDevice) {
  RunStateDuo duo;
  auto owner = duo.Data(0);
  auto guest = duo.Data(1);
  // Kept as one function so that the second round repeats exactly the same values as the first.
  const auto writeAll = [&] {
    duo.On(0, [&] {
      owner->SetRoomOwnerPauseState(PauseStateEnum::Paused);
      owner->SetCurrentGameScore(120);
      owner->SetScreenShakeImpulsed(Shake::MidEarthquake);
    });
    duo.On(1, [&] {
      guest->SetRoomGuestPauseState(PauseStateEnum::ResumeRequested);
      guest->SetIsShooting(true);
    });
  };
  writeAll();
  duo.Settle();
  // The guest's own two writes come first because they are journaled as they are made; the owner's
  // three arrive during Settle.
  ASSERT_EQ(duo.journals[1].lines,
            (Lines{"guest ResumeRequested", "shooting 1", "owner Paused", "score 120", "shake MidEarthquake"}));
  // Emptied between the rounds, so that whatever is found afterwards can only come from the
  // repeated writes.
  duo.ClearJournals();

  writeAll();
  duo.On(0, [&] {
    // Adding zero leaves the total as it was, so it counts as writing the stored value again.
    owner->AddCurrentGameCoin(0);
    owner->AddCurrentGameRobotKillCount(0);
  });
  duo.On(1, [&] { guest->AddCurrentGameCoin(0); });
  duo.Settle();
  EXPECT_TRUE(duo.journals[0].lines.empty());
  EXPECT_TRUE(duo.journals[1].lines.empty());
}

// The event stands for the flag's change and not for its value: a raise that turns true back into
// false must be announced just like the first one.
TEST(GameplayRealtimeDataTest, EachToggleRaisesItsEventOnceOnEachDeviceWhateverTheFlagHeld) {
  RunStateDuo duo;
  struct Row {
    const char* line;
    void (GameplayRealtimeData::*raise)();
  };
  const Row rows[] = {{"leave", &GameplayRealtimeData::RaiseLeaveGameFlag},
                      {"tuto", &GameplayRealtimeData::RaiseTutoRestartFlag}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // From false to true on the owner's device, then back to false on the guest's.
    for (int writer : {0, 1}) {
      duo.ClearJournals();
      duo.On(writer, [&] { (*duo.Data(writer).*row.raise)(); });
      // Read before Settle, this shows that the writer hears its own raise at once. The same
      // single line after Settle shows that the exchange doesn't bring it back a second time.
      EXPECT_EQ(duo.journals[writer].lines, Lines{row.line});
      duo.Settle();
      EXPECT_EQ(duo.journals[0].lines, Lines{row.line});
      EXPECT_EQ(duo.journals[1].lines, Lines{row.line});
    }
  }
}

TEST(GameplayRealtimeDataTest, BothDevicesSeeEitherPauseSlotChangeWithTheSlotItCameFrom) {
  RunStateDuo duo;
  duo.On(0, [&] { duo.Data(0)->SetRoomOwnerPauseState(PauseStateEnum::Paused); });
  duo.On(1, [&] { duo.Data(1)->SetRoomGuestPauseState(PauseStateEnum::Resuming); });
  duo.Settle();
  EXPECT_EQ(duo.journals[0].lines, (Lines{"owner Paused", "guest Resuming"}));
  // The order differs between the devices because each journals its own write before the one it
  // receives.
  EXPECT_EQ(duo.journals[1].lines, (Lines{"guest Resuming", "owner Paused"}));
  for (int device = 0; device < 2; ++device) {
    EXPECT_EQ(duo.Data(device)->GetRoomOwnerPauseState(), PauseStateEnum::Paused);
    EXPECT_EQ(duo.Data(device)->GetRoomGuestPauseState(), PauseStateEnum::Resuming);
  }
}

// Neither device has seen the other's coin when it adds its own. If the total were one shared
// number, the later write would replace the earlier and leave 1 or 5 instead of 6.
TEST(GameplayRealtimeDataTest, CoinsAddedOnBothDevicesInTheSameFrameAllCount) {
  RunStateDuo duo;
  duo.On(0, [&] { duo.Data(0)->AddCurrentGameCoin(1); });
  duo.On(1, [&] { duo.Data(1)->AddCurrentGameCoin(5); });
  duo.Settle();
  for (int device = 0; device < 2; ++device) {
    SCOPED_TRACE(device);
    EXPECT_EQ(duo.Data(device)->GetCurrentGameCoins(), 6);
    // Only the last line is compared, since a device may announce its own partial total before the
    // full one.
    EXPECT_EQ(duo.journals[device].lines.back(), "coins 6");
  }
}

// The guest starts the new run a frame before the owner: the owner's reset must not erase the coin
// the guest already counted.
TEST(GameplayRealtimeDataTest, AResetAtTheStartOfARunKeepsTheCoinTheMateAlreadyCountedInIt) {
  // The previous run leaves 3 + 4 = 7 coins. The guest resets and counts 1, and the owner's reset
  // one frame later must remove what is left of the 7 and still leave 1, not 0.
  RunStateDuo duo;
  duo.On(0, [&] { duo.Data(0)->AddCurrentGameCoin(3); });
  duo.On(1, [&] { duo.Data(1)->AddCurrentGameCoin(4); });
  duo.Settle();
  ASSERT_EQ(duo.Data(0)->GetCurrentGameCoins(), 7);

  duo.On(1, [&] {
    duo.Data(1)->ResetCurrentGameCoins();
    duo.Data(1)->AddCurrentGameCoin(1);
  });
  // A single frame puts the guest's reset ahead of the owner's.
  duo.harness.Step();
  duo.On(0, [&] { duo.Data(0)->ResetCurrentGameCoins(); });
  duo.Settle();
  EXPECT_EQ(duo.Data(0)->GetCurrentGameCoins(), 1);
  EXPECT_EQ(duo.Data(1)->GetCurrentGameCoins(), 1);
  EXPECT_EQ(duo.journals[0].lines.back(), "coins 1");
  EXPECT_EQ(duo.journals[1].lines.back(), "coins 1");
}

TEST(GameplayRealtimeDataTest, AfterARebindAChangeOfThePreviousModelRaisesNothing) {
  RunStateDuo duo;
  duo.On(0, [&] { duo.Data(0)->SetCurrentGameScore(50); });
  duo.Settle();
  // Holding the model keeps it alive after the disconnect. It can then still be written to, and
  // the new model can't take its address, which the wait below compares.
  const std::shared_ptr<platform::room::ReplicatedModel> previous = duo.Data(0)->BaseModel()->shared_from_this();

  duo.On(0, [&] { duo.Controller(0).Disconnect(); });
  duo.harness.StepFor(0.5);
  duo.Join(0);
  duo.harness.StepUntil([&] { return duo.Data(0)->Model() != previous.get(); }, 5, "the facade bound again");
  // Drops whatever the binding to the new model announced, so that the next check sees the late
  // write alone.
  duo.ClearJournals();

  // Written straight into the old model, past the facade. The facade must ignore it and go on
  // showing 50, the score the room kept through the reconnection.
  duo.On(0, [&] { static_cast<GameplayRealtimeModel&>(*previous).currentGameScore = 60; });
  EXPECT_TRUE(duo.journals[0].lines.empty());
  EXPECT_EQ(duo.Data(0)->GetCurrentGameScore(), 50);
  // A write through the facade is announced again, which proves that the silence above wasn't a
  // lost subscription.
  duo.On(0, [&] { duo.Data(0)->SetCurrentGameScore(70); });
  EXPECT_EQ(duo.journals[0].lines, Lines{"score 70"});
}

}  // namespace
}  // namespace run::testing
