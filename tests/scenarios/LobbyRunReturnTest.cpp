/*
 * Checks the lobby's main button and waiting box when a duo comes back from a run, with device 0
 * as owner and device 1 as guest. The first test takes one duo through a list of steps, each
 * starting from the state the previous one left, so their order matters. The second brings back
 * the owner alone.
 */
#include <functional>
#include <optional>

#include "run/RunEndSupport.h"

namespace lobby::testing {
namespace {

using State = LobbyMainButton::LobbyButtonStateEnum;
using run::testing::EndDuo;

// The owner's button as the duo comes back from a run whose car died, one after the other, then as the
// guest leaves.
TEST(LobbyRunReturnTest, TheMainButtonFollowsBothPlayersBackFromARun) {
  EndDuo duo(true, false);
  struct Step {
    const char* what;
    std::function<void()> act;
    State owner;
    // None while the guest is in its run, its lobby hidden.
    std::optional<State> guest;
  };
  Step steps[] = {
      {"both press Play",
       [&] {
         // The harness isn't stepped between these taps, so each player presses Play before
         // hearing of the other's, and both buttons end at MateReady.
         ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
         ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
       },
       State::MateReady, State::MateReady},
      {"the guest joins; both play until the car dies; the owner comes back first",
       [&] {
         ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
         duo.WaitFor([&] { return duo.BothPlaying(); }, "both playing");
         duo.StepFor(0.5);
         duo.KillCar();
         duo.WaitFor([&] { return duo.DeathShown(0) && duo.DeathShown(1); }, "both death screens", 5);
         duo.ReturnToLobby(0);
         duo.WaitFor([&] { return duo.BackInLobby(0); }, "the owner in the lobby", 10);
       },
       State::WaitForMateIsBackToLobby, std::nullopt},
      {"the guest comes back",
       [&] {
         duo.ReturnToLobby(1);
         duo.WaitFor([&] { return duo.BackInLobby(1); }, "the guest in the lobby", 10);
       },
       State::CanReady, State::CanReady},
      {"the guest leaves the room", [&] { duo.On(1, [&] { duo.App(1)->RoomConnection().Disconnect(); }); },
       State::MateDisconnected, std::nullopt},
  };
  for (auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Half a second lets a change on one device reach the other before both buttons are read.
    duo.harness->StepFor(0.5);
    EXPECT_EQ(duo.Button(0), step.owner);
    if (step.guest) {
      EXPECT_EQ(duo.Button(1), *step.guest);
    }
  }
}

TEST(LobbyRunReturnTest, AWaitingBoxForAMateInARunTakesNoPress) {
  EndDuo duo;
  duo.KillCar();
  duo.WaitFor([&] { return duo.DeathShown(0); }, "the owner's death screen", 5);
  duo.ReturnToLobby(0);
  duo.WaitFor([&] { return duo.BackInLobby(0); }, "the owner in the lobby", 10);
  duo.harness->StepFor(0.3);
  // Asserting the state first ties the two checks of the box to the wait for a mate still in its
  // run.
  ASSERT_EQ(duo.Button(0), State::WaitForMateIsBackToLobby);
  EXPECT_TRUE(duo.Player(0).IsVisible(WAITING_BOX));
  EXPECT_FALSE(duo.Player(0).IsInteractable(WAITING_BOX));
}

}  // namespace
}  // namespace lobby::testing
