#include "LobbyStandInSupport.h"

namespace lobby::testing {
namespace {

using State = LobbyMainButton::LobbyButtonStateEnum;

// A paired duo in the owner's room, the pairing popups closed, on the stand-in whose run a test can end.
struct PairedStandIn : StandInLobbyDuo {
  PairedStandIn() {
    PairByCode(1, 0);
    for (int device = 0; device < 2; ++device) {
      On(device, [&] { Lobby(device)._screensManager->HideAllScreens(); });
    }
    harness->StepFor(0.5);
  }
};

// The owner's button as the duo comes back from a run one after the other, then as the guest leaves.
TEST(LobbyRunReturnTest, TheMainButtonFollowsBothPlayersBackFromARun) {
  PairedStandIn duo;
  struct Step {
    const char* what;
    std::function<void()> act;
    State owner;
    // None while the guest is in its run, its lobby hidden.
    std::optional<State> guest;
  };
  auto quitRun = [&](int device) {
    duo.On(device, [&] {
      duo.StandIn(device)->running = false;
      PlayersManager::Instance().OnLocalPlayerIsInLobbyNotReady("test: back from the run");
      duo.Lobby(device).Show(false);
    });
  };
  Step steps[] = {
      {"both press Play",
       [&] {
         ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
         ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
       },
       State::MateReady, State::MateReady},
      {"the guest joins; the owner follows into the run; the owner comes back first",
       [&] {
         ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
         duo.harness->StepFor(0.5);
         quitRun(0);
       },
       State::WaitForMateIsBackToLobby, std::nullopt},
      {"the guest comes back", [&] { quitRun(1); }, State::CanReady, State::CanReady},
      {"the guest leaves the room", [&] { duo.On(1, [&] { duo.StandIn(1)->connection->Disconnect(); }); },
       State::MateDisconnected, std::nullopt},
  };
  for (auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    duo.harness->StepFor(0.5);
    EXPECT_EQ(duo.Button(0), step.owner);
    if (step.guest) {
      EXPECT_EQ(duo.Button(1), *step.guest);
    }
  }
}

TEST(LobbyRunReturnTest, AWaitingBoxForAMateInARunTakesNoPress) {
  PairedStandIn duo;
  ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.3);
  ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.5);
  duo.On(0, [&] {
    duo.StandIn(0)->running = false;
    PlayersManager::Instance().OnLocalPlayerIsInLobbyNotReady("test");
    duo.Lobby(0).Show(false);
  });
  duo.harness->StepFor(0.3);
  ASSERT_EQ(duo.Button(0), State::WaitForMateIsBackToLobby);
  EXPECT_TRUE(duo.Player(0).IsVisible(WAITING_BOX));
  EXPECT_FALSE(duo.Player(0).IsInteractable(WAITING_BOX));
}

}  // namespace
}  // namespace lobby::testing
