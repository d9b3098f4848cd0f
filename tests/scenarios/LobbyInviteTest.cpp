#include "LobbyDuoSupport.h"
#include "platform/os/OsServices.h"

namespace lobby::testing {
namespace {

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
