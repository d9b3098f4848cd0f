#include <set>

#include "LobbyDuoSupport.h"

namespace lobby::testing {
namespace {

using State = LobbyMainButton::LobbyButtonStateEnum;

// A paired duo in the owner's room, the pairing popups closed.
struct PairedDuo : LobbyDuo {
  explicit PairedDuo(Before before = {}, std::uint64_t seed = 1) : LobbyDuo(2, std::move(before), seed) {
    PairByCode(1, 0);
    for (int device = 0; device < 2; ++device) {
      On(device, [&] { Lobby(device)._screensManager->HideAllScreens(); });
    }
    harness->StepFor(0.5);
  }
};

// Both buttons as the duo's lobby states move on, one step after another, until the guest leaves.
TEST(LobbyStartTest, TheMainButtonFollowsBothPlayersStates) {
  PairedDuo duo;
  struct Step {
    const char* what;
    std::function<void()> act;
    State owner;
    // None once the guest has left.
    std::optional<State> guest;
  };
  Step steps[] = {
      {"both in the lobby", [] {}, State::CanReady, State::CanReady},
      {"the owner presses Play", [&] { ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON)); }, State::ReadyWaitForMate,
       State::MateReady},
      {"the owner withdraws", [&] { ASSERT_TRUE(duo.Player(0).Tap(WAITING_BOX)); }, State::CanReady, State::CanReady},
      {"both press Play",
       [&] {
         ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
         ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
       },
       State::MateReady, State::MateReady},
      {"the guest leaves the room", [&] { duo.On(1, [&] { duo.App(1)->RoomConnection().Disconnect(); }); },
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
  EXPECT_FALSE(duo.Running(0));
}

TEST(LobbyStartTest, PlayThenJoinStartsTheRunOnBothDevicesWithOppositeRoles) {
  PairedDuo duo;
  ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.3);
  ASSERT_EQ(duo.Button(1), State::MateReady);
  EXPECT_EQ(duo.Player(1).TextOf(MAIN_BUTTON), "JOIN");
  ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.WaitUntil([&] { return duo.Running(0) && duo.Running(1); }, "both runs started");

  duo.harness->StepFor(0.5);
  EXPECT_EQ(duo.GamesStarted(1), 1);
  EXPECT_EQ(duo.GamesStarted(0), 1);
  EXPECT_EQ(duo.StartsFrom(1, "Lobby join click"), 1);
  EXPECT_EQ(duo.StartsFrom(0, "AppController::OnMateStateUpdate"), 1);
  EXPECT_FALSE(duo.Run(1)->Joining());
  EXPECT_FALSE(duo.Run(0)->Joining());
  EXPECT_FALSE(duo.On(1, [&] { return duo.App(1)->IsLocalPlayerRoomOwner(); }));
  EXPECT_TRUE(duo.On(0, [&] { return duo.App(0)->IsLocalPlayerRoomOwner(); }));
  EXPECT_FALSE(duo.Player(0).IsVisible(LOBBY_TAB));
  EXPECT_FALSE(duo.Player(1).IsVisible(LOBBY_TAB));
  PlayerRole ownerRole = duo.Players(0).LocalPlayerRole();
  EXPECT_NE(ownerRole, PlayerRole::Undefined);
  EXPECT_EQ(duo.Players(1).LocalPlayerRole(), PlayersManager::GetOppositeRole(ownerRole));
}

TEST(LobbyStartTest, TheOwnersEditorForcedRoleWinsTheDraw) {
  for (PlayerRole forced : {PlayerRole::Driving, PlayerRole::Shooting}) {
    SCOPED_TRACE(platform::EnumToString(forced));
    PairedDuo duo([forced](int device, LobbyManager& lobby) {
      if (device == 0) lobby._forceLocalPlayerToRole = forced;
    });
    ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
    duo.harness->StepFor(0.5);
    EXPECT_EQ(duo.Players(0).LocalPlayerRole(), forced);
    EXPECT_EQ(duo.Players(1).LocalPlayerRole(), PlayersManager::GetOppositeRole(forced));
  }
}

// One draw per lobby visit, on the owner's device only: the guest's first change of state in the lobby
// makes the owner draw; later changes and the owner's own Plays keep that draw; the guest takes the opposite.
TEST(LobbyStartTest, TheRoleIsDrawnOncePerVisitAndOnlyByTheOwner) {
  PairedDuo duo;
  ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.3);
  PlayerRole first = duo.Players(0).LocalPlayerRole();
  ASSERT_NE(first, PlayerRole::Undefined);
  ASSERT_TRUE(duo.Player(1).Tap(WAITING_BOX));
  duo.harness->StepFor(0.3);
  for (int again = 0; again < 4; ++again) {
    ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
    duo.harness->StepFor(0.2);
    ASSERT_TRUE(duo.Player(0).Tap(WAITING_BOX));
    duo.harness->StepFor(0.2);
    EXPECT_EQ(duo.Players(0).LocalPlayerRole(), first);
  }
  EXPECT_EQ(duo.Players(1).LocalPlayerRole(), PlayersManager::GetOppositeRole(first));
}

// Without a forced role the owner's draw gives either role, depending on the device's seed.
TEST(LobbyStartTest, TheUnforcedDrawGivesEitherRole) {
  std::set<PlayerRole> drawn;
  for (std::uint64_t seed = 1; seed <= 12 && drawn.size() < 2; ++seed) {
    PairedDuo duo({}, seed);
    ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
    duo.harness->StepFor(0.3);
    drawn.insert(duo.Players(0).LocalPlayerRole());
  }
  EXPECT_EQ(drawn, (std::set<PlayerRole>{PlayerRole::Driving, PlayerRole::Shooting}));
}

TEST(LobbyStartTest, LooksChosenInTheCharacterSelectionReachTheMateWithColoursKeptOpposite) {
  PairedDuo duo;
  PlayerColor guestColour = duo.Players(1).GetLocalPlayerColor();
  // The owner takes the guest's colour and Bob; the guest's device then gives the guest the other colour.
  ASSERT_TRUE(duo.Player(0).Tap(std::string(LOBBY_TAB) + "/PlayerProfile"));
  duo.harness->StepFor(0.2);
  const std::string screen = "AppRoot/ScreensCanvas/CharacterSelectionScreen/Content/";
  ASSERT_TRUE(duo.Player(0).Tap(screen + "Boy"));
  ASSERT_TRUE(duo.Player(0).Tap(screen + (guestColour == PlayerColor::Pink ? "Pink" : "Blue")));
  ASSERT_TRUE(duo.Player(0).Tap(screen + "ValidateButton"));
  duo.harness->StepFor(1);
  EXPECT_EQ(duo.Players(0).GetLocalPlayerSafeCharacter(), PlayerCharacter::Bob);
  EXPECT_EQ(duo.Players(1).GetMateSafeCharacter(), PlayerCharacter::Bob);
  EXPECT_EQ(duo.Players(0).GetLocalPlayerColor(), guestColour);
  EXPECT_EQ(duo.Players(1).GetLocalPlayerColor(), PlayersManager::GetOppositeColor(guestColour));
  EXPECT_EQ(duo.Players(0).GetMateColor(), PlayersManager::GetOppositeColor(guestColour));
}

}  // namespace
}  // namespace lobby::testing
