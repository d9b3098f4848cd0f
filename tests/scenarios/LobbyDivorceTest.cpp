#include "LobbyDuoSupport.h"
#include "platform/prefs/Prefs.h"

namespace lobby::testing {
namespace {

using State = LobbyMainButton::LobbyButtonStateEnum;

struct PairedTrio : LobbyDuo {
  explicit PairedTrio(int devices = 2) : LobbyDuo(devices) {
    PairByCode(1, 0);
    for (int device = 0; device < devices; ++device) {
      if (device >= 2) WaitInLobby(device);
      On(device, [&] { Lobby(device)._screensManager->HideAllScreens(); });
    }
    harness->StepFor(0.5);
  }
  bool BackendPaired(int device) { return Server().InspectPairing(Id(device)).has_value(); }
  void Kick(int device) {
    ASSERT_TRUE(Player(device).Tap(MATE_PROFILE));
    harness->StepFor(0.1);
    ASSERT_TRUE(Player(device).Tap(KICK_BUTTON));
  }
  void WaitUnpaired(int device) {
    WaitUntil(
        [&] {
          return !Record(device).pairedWith.has_value() &&
                 !On(device, [&] { return Lobby(device).GetDivorceManager().IsDivorcing(); });
        },
        "device " + std::to_string(device) + " unpaired");
  }
  // Whether the device is connected to its own room with its lobby showing nobody.
  bool AloneInOwnRoom(int device) {
    return RoomOf(device) == RoomNamed(device, Code(device)) && InLobby(device) && Button(device) == State::NoMate;
  }
};

// Un-pairing from either side with the mate present: both drop the pairing, the other is told it was
// kicked, the guest moves to a room of its own and the owner stays in its room.
TEST(LobbyDivorceTest, EitherSideDissolvesTheDuoWithTheMatePresent) {
  for (int requester : {0, 1}) {
    SCOPED_TRACE(requester == 0 ? "the owner kicks" : "the guest leaves");
    PairedTrio duo;
    std::string ownerRoom = duo.RoomOf(0);
    int other = 1 - requester;
    std::string requesterName = duo.Record(other).pairedWith->mateDisplayName;
    duo.Kick(requester);
    duo.WaitUnpaired(0);
    duo.WaitUnpaired(1);
    duo.WaitUntil([&] { return duo.AloneInOwnRoom(1) && duo.InLobby(0); }, "the guest alone in its room");
    duo.harness->StepFor(1);
    EXPECT_EQ(duo.RoomOf(0), ownerRoom);
    EXPECT_TRUE(duo.AloneInOwnRoom(0));
    EXPECT_FALSE(duo.BackendPaired(0));
    EXPECT_FALSE(duo.BackendPaired(1));
    EXPECT_TRUE(duo.PopupShows(other, "You have been removed from your group with  " + requesterName));
    EXPECT_FALSE(duo.PopupShows(requester, "You have been removed"));
    EXPECT_EQ(duo.Lobby(other).LastPairedMateName(), std::nullopt);
    for (int device = 0; device < 2; ++device) {
      EXPECT_LT(duo.On(device, [] { return LoadingScreen::Instance()->Alpha(); }), 0.01f) << device;
      EXPECT_FALSE(duo.Players(device).MateHandler().HasCache()) << device;
    }
  }
}

// With the mate away the requester finishes alone: the owner stays, the guest moves to its own room.
TEST(LobbyDivorceTest, TheRequesterFinishesAloneWhenTheMateIsAway) {
  for (int requester : {0, 1}) {
    SCOPED_TRACE(requester == 0 ? "the owner kicks" : "the guest leaves");
    PairedTrio duo;
    int other = 1 - requester;
    duo.On(other, [&] { duo.App(other)->RoomConnection().Disconnect(); });
    duo.WaitUntil([&] { return !duo.Players(requester).IsMateConnected(); }, "the mate gone");
    auto task =
        duo.On(requester, [&] { return duo.Lobby(requester).GetDivorceManager().OnLocalPlayerRequestDivorce(); });
    duo.WaitUntil([&] { return task.IsCompleted(); }, "the un-pairing ends");
    EXPECT_FALSE(duo.Record(requester).pairedWith.has_value());
    duo.WaitUntil([&] { return duo.AloneInOwnRoom(requester); }, "the requester alone in its own room");
    EXPECT_FALSE(duo.BackendPaired(requester));
    // The absent device learns nothing from the room.
    EXPECT_TRUE(duo.Record(other).pairedWith.has_value());
  }
}

// A paired with C; C dissolves the duo while A is away; B pairs with A's code. A's record still names C when
// B's player object arrives, so A asks the backend before it decides: each sees the other as its mate.
TEST(LobbyDivorceTest, AnOwnerBackFromAwayMeetsTheMateWhoPairedWithItMeanwhile) {
  LobbyDuo duo(3);
  duo.PairByCode(2, 0);
  duo.WaitInLobby(1);
  duo.On(0, [&] { duo.App(0)->RoomConnection().Disconnect(); });
  duo.WaitUntil([&] { return !duo.Players(2).IsMateConnected(); }, "A gone");
  auto task = duo.On(2, [&] { return duo.Lobby(2).GetDivorceManager().OnLocalPlayerRequestDivorce(); });
  duo.WaitUntil([&] { return task.IsCompleted(); }, "C's un-pairing ends");
  ASSERT_EQ(duo.Record(0).pairedWith->mateShortId, duo.Code(2));

  duo.TypeCode(1, duo.Code(0));
  ASSERT_TRUE(duo.Player(1).Tap(JOIN_BUTTON));
  duo.WaitUntil([&] { return duo.Record(1).pairedWith.has_value(); }, "B's pairing answered");
  duo.On(0, [&] { duo.App(0)->RoomConnection().Connect(duo.RoomNamed(0, duo.Code(0))); });
  duo.WaitUntil([&] { return duo.BothSeeTheirMate(); }, "A and B see each other", 10);
  duo.harness->StepFor(0.5);
  EXPECT_EQ(duo.Record(0).pairedWith->mateShortId, duo.Code(1));
  EXPECT_EQ(duo.Record(1).pairedWith->mateShortId, duo.Code(0));
  EXPECT_EQ(duo.RoomOf(1), duo.RoomOf(0));
  // C's last values stay C's: B's player keeps its own id on A's device.
  EXPECT_EQ(duo.Players(0).MateHandler().PlayFabId(), duo.Id(1));
  EXPECT_FALSE(duo.Log(0).Contains(platform::LogType::Error, "Unhandled game state"));
}

// A pairing requested right after the un-pairing's task ends (the friends screen does that) is kept: the
// task ends once the handshake has dropped the old pairing, so nothing of it lands afterwards.
TEST(LobbyDivorceTest, APairingRequestedRightAfterTheUnpairingSurvivesIt) {
  PairedTrio duo(3);
  auto task = duo.On(1, [&] { return duo.Lobby(1).GetDivorceManager().OnLocalPlayerRequestDivorce(); });
  duo.WaitUntil([&] { return task.IsCompleted(); }, "the un-pairing ends");
  EXPECT_FALSE(duo.Record(1).pairedWith.has_value());
  auto pairing = duo.On(1, [&] { return duo.Lobby(1).OnTryJoinMate(duo.Code(2), true); });
  duo.WaitUntil([&] { return pairing.IsCompleted(); }, "the new pairing answered");
  duo.WaitUntil([&] { return duo.Players(1).IsMateConnected() && duo.Players(2).IsMateConnected(); },
                "the new duo meets");
  duo.harness->StepFor(3);
  ASSERT_TRUE(duo.Record(1).pairedWith.has_value());
  EXPECT_EQ(duo.Record(1).pairedWith->mateShortId, duo.Code(2));
  EXPECT_EQ(duo.RoomOf(1), duo.RoomNamed(1, duo.Code(2)));
  EXPECT_TRUE(duo.Players(1).IsMateConnected());
  duo.WaitUnpaired(0);
}

// The old handshake's clean-up drops only the pairing it began with: one recorded meanwhile stays.
TEST(LobbyDivorceTest, TheCleanUpKeepsAPairingWithAnotherMate) {
  PairedTrio duo;
  duo.On(1, [&] {
    auto task = duo.Lobby(1).GetDivorceManager().OnLocalPlayerRequestDivorce();
    (void)task;
    // A new pairing lands while the handshake is still on its way.
    UserDataManager::userData->pairedWith = PairedWithData{"Someone", "NEWMTE", "NEWID", false, ""};
  });
  duo.WaitUntil([&] { return !duo.On(1, [&] { return duo.Lobby(1).GetDivorceManager().IsDivorcing(); }); },
                "the handshake ends");
  ASSERT_TRUE(duo.Record(1).pairedWith.has_value());
  EXPECT_EQ(duo.Record(1).pairedWith->mateShortId, "NEWMTE");
  EXPECT_TRUE(duo.Log(1).Contains(platform::LogType::Warning, "was recorded since the un-pairing began"));
}

// A failed "Divorce" call: the local drop goes on, the failure is logged, and the call is sent again
// until the backend no longer holds the duo.
TEST(LobbyDivorceTest, AFailedDivorceCallIsRetriedWhileTheLocalDropGoesOn) {
  PairedTrio duo;
  duo.Server().InjectFailure({.call = "ExecuteFunction", .functionName = "Divorce", .times = 2});
  duo.Kick(0);
  duo.WaitUnpaired(0);
  EXPECT_TRUE(
      duo.Log(0).Contains(platform::LogType::Warning, "AppController::OnRequestDivorce : divorce raised an error"));
  duo.WaitUntil([&] { return !duo.BackendPaired(0); }, "the backend drops the duo", 30);
  duo.harness->StepFor(1);
  EXPECT_EQ(duo.CallsOf("Divorce"), 3);
  EXPECT_TRUE(duo.Log(0).Contains(platform::LogType::Log, "the backend dropped the pairing"));
}

// The two pair again while the failed "Divorce" call waits for its retry: the retry is not sent, so the
// backend keeps the new pairing and the next start-up loads it.
TEST(LobbyDivorceTest, ADivorceRetryStopsOnceTheDuoHasPairedAgain) {
  PairedTrio duo;
  duo.Server().InjectFailure({.call = "ExecuteFunction", .functionName = "Divorce"});
  duo.Kick(0);
  duo.WaitUnpaired(0);
  duo.WaitUnpaired(1);
  auto pairing = duo.On(1, [&] { return duo.Lobby(1).OnTryJoinMate(duo.Code(0), true); });
  duo.WaitUntil(
      [&] {
        return pairing.IsCompleted() && duo.BothSeeTheirMate() && duo.Record(0).pairedWith.has_value() &&
               duo.Record(1).pairedWith.has_value();
      },
      "the duo paired again", 10);
  duo.Server().ClearInjectedFailures();
  duo.harness->StepFor(DivorceManager::DIVORCE_RETRY_FIRST_DELAY_SECONDS * 8);
  EXPECT_TRUE(duo.BackendPaired(0));
  EXPECT_TRUE(duo.Log(0).Contains(platform::LogType::Warning, "a new pairing was recorded"));
  auto loaded = duo.On(0, [] { return UserDataManager::FetchUserData(); });
  duo.WaitUntil([&] { return loaded.IsCompleted(); }, "the record loaded");
  ASSERT_TRUE(loaded.Result().has_value() && loaded.Result()->pairedWith.has_value());
  EXPECT_EQ(loaded.Result()->pairedWith->mateShortId, duo.Code(1));
}

TEST(LobbyDivorceTest, ABackendThatKeepsRefusingIsReportedAfterTheLastTry) {
  PairedTrio duo;
  duo.Server().InjectFailure({.call = "ExecuteFunction", .functionName = "Divorce"});
  duo.Kick(0);
  duo.WaitUnpaired(0);
  duo.harness->StepFor(DivorceManager::DIVORCE_RETRY_FIRST_DELAY_SECONDS * 8);
  EXPECT_EQ(duo.CallsOf("Divorce"), DivorceManager::DIVORCE_CALL_ATTEMPTS);
  EXPECT_TRUE(duo.Log(0).Contains(platform::LogType::Error, "the backend still holds the pairing"));
}

TEST(LobbyDivorceTest, ARequestWithoutMateOrDuringAnUnpairingOnlyWarns) {
  LobbyDuo duo(1);
  duo.WaitInLobby(0);
  auto overlay = [&] { return duo.On(0, [] { return LoadingScreen::Instance()->Alpha(); }); };
  duo.WaitUntil([&] { return overlay() < 0.01f; }, "the start-up's loading screen faded out");
  auto task = duo.On(0, [&] { return duo.Lobby(0).GetDivorceManager().OnLocalPlayerRequestDivorce(); });
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(duo.Log(0).Contains(platform::LogType::Warning, "already divorcing or player has no mate"));
  duo.harness->StepFor(1);
  EXPECT_EQ(duo.CallsOf("Divorce"), 0);
  EXPECT_LT(overlay(), 0.01f);
}

}  // namespace
}  // namespace lobby::testing

namespace lobby::testing {
namespace {

// A player whose mate dissolved the duo while the app was closed is told once, with the stored name.
TEST(LobbyDivorceTest, APlayerKickedWhileAwayIsToldOnceAtStart) {
  LobbyDuo duo(1, [](int, LobbyManager&) {
    auto& prefs = platform::Prefs::Current();
    prefs.SetInt(LobbyManager::HAS_BEEN_PAIRED_AT_LEAST_ONCE, 1);
    prefs.SetString(LobbyManager::LAST_PAIRED_MATE_NAME, "Old Mate");
  });
  duo.WaitInLobby(0);
  EXPECT_TRUE(duo.PopupShows(0, "You have been removed from your group with  Old Mate"));
  EXPECT_FALSE(duo.Player(0).IsVisible(CODE_FIELD));
  EXPECT_EQ(duo.Lobby(0).LastPairedMateName(), std::nullopt);
  EXPECT_EQ(duo.On(0, [] { return platform::Prefs::Current().GetString(LobbyManager::LAST_PAIRED_MATE_NAME); }), "");
}

TEST(LobbyDivorceTest, AFirstLaunchAsksForALookThenForAMate) {
  LobbyDuo duo(1);
  duo.WaitInLobby(0);
  EXPECT_TRUE(duo.Player(0).IsVisible("AppRoot/ScreensCanvas/CharacterSelectionScreen/Content"));
  EXPECT_FALSE(duo.Player(0).IsVisible("AppRoot/ScreensCanvas/CharacterSelectionScreen/Content/BackButton"));
  EXPECT_TRUE(duo.Player(0).IsVisible(CODE_FIELD));
  EXPECT_EQ(duo.Player(0).TextOf("AppRoot/ScreensCanvas/PairingScreenHandler/Content/LocalPlayerId"), duo.Code(0));
}

}  // namespace
}  // namespace lobby::testing

namespace lobby::testing {
namespace {

// The owner's device stops answering (its link is cut, and the room keeps it): the guest's un-pairing ends
// alone after its time-out, in a room of its own, instead of waiting for ever under the loading overlay.
TEST(LobbyDivorceTest, AnUnpairingWhoseMateNeverAnswersEndsAfterItsTimeOut) {
  LobbyDuo duo(2, {}, 1, [](platform::sim::HarnessConfig& config) { config.roomServer.peerTimeout = 120; });
  duo.PairByCode(1, 0);
  duo.harness->StepFor(0.5);
  duo.harness->SetRoomLinkCut(0, true);
  auto task = duo.On(1, [&] { return duo.Lobby(1).GetDivorceManager().OnLocalPlayerRequestDivorce(); });
  duo.harness->StepFor(DivorceManager::HANDSHAKE_TIMEOUT_SECONDS - 1);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(duo.Players(1).IsMateConnected());
  duo.WaitUntil([&] { return task.IsCompleted(); }, "the un-pairing ends", 5);
  EXPECT_FALSE(duo.Record(1).pairedWith.has_value());
  EXPECT_TRUE(duo.Log(1).Contains(platform::LogType::Warning, "this device finishes it alone"));
  duo.WaitUntil([&] { return duo.RoomOf(1) == duo.RoomNamed(1, duo.Code(1)) && duo.InLobby(1); },
                "the guest in its own room");
  duo.harness->StepFor(1);
  EXPECT_LT(duo.On(1, [] { return LoadingScreen::Instance()->Alpha(); }), 0.01f);
}

}  // namespace
}  // namespace lobby::testing
