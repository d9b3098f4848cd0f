#include "LobbyDuoSupport.h"
#include "online/LocalSettingsHelper.h"
#include "platform/os/OsServices.h"

namespace lobby::testing {
namespace {

// An account made on the backend before its phone opens the app, so that the phone starts with a record of its own.
struct BackendAccount {
  std::string customId;
  std::string id;
  std::string ticket;
  std::string code;
};

BackendAccount CreateAccount(LobbyDuo& duo, const std::string& customId) {
  const platform::Json login =
      duo.Server()
          .Handle("LoginWithCustomID", platform::Json{{"CustomId", customId}, {"CreateAccount", true}}.dump(), "")
          .envelope;
  BackendAccount account{customId, login["data"]["PlayFabId"], login["data"]["SessionTicket"], ""};
  account.code = duo.Server().InspectAccount(account.id)->shortCode;
  return account;
}

// The guest asks for the pairing with the owner's code, as its phone would have done earlier.
void PairOnBackend(LobbyDuo& duo, const BackendAccount& guest, const BackendAccount& owner) {
  const platform::Json body{{"Entity", {{"Id", guest.id}, {"Type", "title_player_account"}}},
                            {"FunctionName", "RequirePairing"},
                            {"FunctionParameter", {{"callerShortId", guest.code}, {"mateShortId", owner.code}}},
                            {"GeneratePlayStreamEvent", false}};
  duo.Server().Handle("ExecuteFunction", body.dump(), guest.ticket);
  ASSERT_TRUE(duo.Server().InspectPairing(guest.id).has_value());
}

// The phone signs in to this account and opens the app from this link.
void LaunchAs(LobbyDuo& duo, int device, const BackendAccount& account, const std::string& inviteCode) {
  duo.On(device, [&] {
    LocalSettingsHelper::SaveGuestPlayerId(account.customId);
    platform::os::OsServices::Current().SetLaunchIntent("vantrel://invite?code=" + inviteCode);
  });
}

TEST(LobbyInviteTest, AnInviteHeldAtStartUpPairsBeforeAnyRoomIsJoined) {
  // Before the duo: the room connection's handler below writes to it until the apps close.
  std::vector<std::string> rooms;
  LobbyDuo duo(2, {}, 1, {}, false);
  duo.Start({0});
  duo.WaitInLobby(0);
  const std::string code = duo.Server().InspectAccount(duo.Id(0)).value().shortCode;
  duo.On(1, [&] { platform::os::OsServices::Current().SetLaunchIntent("vantrel://invite?code=" + code); });
  duo.StartApps({1}, [&](int) {
    auto app = duo.App(1);
    app->RoomConnection().OnPotentialRoomOwnerChangeEvent.Subscribe(
        [&rooms, app] { rooms.push_back(app->RoomConnection().CurrentRoomId()); });
  });
  duo.WaitUntil([&] { return duo.BothSeeTheirMate(); }, "both see their mate");
  EXPECT_EQ(rooms, std::vector<std::string>{duo.RoomNamed(1, duo.Code(0))});
  EXPECT_EQ(duo.Record(1).pairedWith->mateShortId, duo.Code(0));
}

// A phone recorded as an old mate's guest opens an invite from another player: it un-pairs, pairs, and only
// then enters a room, the new mate's, never trying the old one.
TEST(LobbyInviteTest, AnInviteHeldAtStartUpWithAnOldPairingEntersOnlyTheNewMatesRoom) {
  std::vector<std::string> rooms;
  LobbyDuo duo(2, {}, 1, {}, false);
  duo.Start({0});
  duo.WaitInLobby(0);
  const BackendAccount invited = CreateAccount(duo, "invited-phone-private-login-id");
  const BackendAccount oldMate = CreateAccount(duo, "old-mate-private-login-id");
  PairOnBackend(duo, invited, oldMate);
  LaunchAs(duo, 1, invited, duo.Code(0));
  duo.StartApps({1}, [&](int) {
    auto app = duo.App(1);
    app->RoomConnection().OnPotentialRoomOwnerChangeEvent.Subscribe(
        [&rooms, app] { rooms.push_back(app->RoomConnection().CurrentRoomId()); });
  });
  duo.WaitUntil([&] { return duo.BothSeeTheirMate(); }, "both see their mate");
  duo.harness->StepFor(1);
  EXPECT_EQ(rooms, std::vector<std::string>{duo.RoomNamed(1, duo.Code(0))});
  EXPECT_FALSE(duo.Log(1).Contains(platform::LogType::Log, "dropped unexpectedly"));
  EXPECT_EQ(duo.Record(1).pairedWith->mateShortId, duo.Code(0));
  EXPECT_FALSE(duo.Server().InspectPairing(oldMate.id).has_value());
}

// The own code is known from the start-up's record on: a held link with it is refused on the device.
TEST(LobbyInviteTest, AnInviteWithTheOwnCodeHeldAtStartUpCostsNoBackendCall) {
  LobbyDuo duo(1, {}, 1, {}, false);
  const BackendAccount own = CreateAccount(duo, "own-code-phone-private-login-id");
  LaunchAs(duo, 0, own, own.code);
  duo.Start();
  duo.WaitInLobby(0);
  EXPECT_EQ(duo.CallsOf("RequirePairing"), 0);
  EXPECT_EQ(duo.RoomOf(0), duo.RoomNamed(0, own.code));
}

struct InvitedTrio : LobbyDuo {
  InvitedTrio() : LobbyDuo(3) {
    PairByCode(1, 0);
    WaitInLobby(2);
    for (int device = 0; device < 3; ++device) {
      On(device, [&] { Lobby(device)._screensManager->HideAllScreens(); });
    }
    harness->StepFor(0.5);
  }
};

TEST(LobbyInviteTest, AnInviteFromTheCurrentMateDoesNothing) {
  InvitedTrio duo;
  int pairings = duo.CallsOf("RequirePairing");
  duo.On(1, [&] { duo.Lobby(1).ConnectToMateRoom(duo.Code(0)); });
  duo.harness->StepFor(2);
  EXPECT_EQ(duo.CallsOf("RequirePairing"), pairings);
  EXPECT_EQ(duo.CallsOf("Divorce"), 0);
  EXPECT_TRUE(duo.BothSeeTheirMate());
}

TEST(LobbyInviteTest, AnInviteFromAnotherPlayerDissolvesTheDuoOnceThenPairsOnce) {
  InvitedTrio duo;
  int pairings = duo.CallsOf("RequirePairing");
  duo.On(1, [&] { duo.Lobby(1).ConnectToMateRoom(duo.Code(2)); });
  duo.WaitUntil([&] { return duo.Players(1).IsMateConnected() && duo.Players(2).IsMateConnected(); },
                "the new duo meets", 30);
  duo.harness->StepFor(2);
  EXPECT_EQ(duo.CallsOf("Divorce"), 1);
  EXPECT_EQ(duo.CallsOf("RequirePairing"), pairings + 1);
  EXPECT_EQ(duo.Record(1).pairedWith->mateShortId, duo.Code(2));
  EXPECT_EQ(duo.RoomOf(1), duo.RoomNamed(1, duo.Code(2)));
  EXPECT_FALSE(duo.Record(0).pairedWith.has_value());
  EXPECT_TRUE(duo.PopupShows(0, "You have been removed from your group with"));
  EXPECT_EQ(duo.RoomOf(0), duo.RoomNamed(0, duo.Code(0)));
}

TEST(LobbyInviteTest, AnInviteWithoutAPairingPairsAtOnce) {
  LobbyDuo duo;
  duo.WaitInLobby(0);
  duo.WaitInLobby(1);
  duo.On(1, [&] { duo.Lobby(1).ConnectToMateRoom(duo.Code(0)); });
  duo.WaitUntil([&] { return duo.BothSeeTheirMate(); }, "both see their mate");
  EXPECT_EQ(duo.CallsOf("Divorce"), 0);
  EXPECT_EQ(duo.CallsOf("RequirePairing"), 1);
}

}  // namespace
}  // namespace lobby::testing
