/*
 * Runs two simulated devices through one AppDuo and checks where the app takes its players: from
 * the lobby into a run, from an invite link into a room, and from the debug canvas into a shared
 * log text. Code that touches a device's singletons goes through On for that device, while taps
 * and visibility checks go through Player. Order matters in these scenarios: a start-up link is
 * set before that device's app starts, and pairing comes before a run.
 */
#include "AppDuoSupport.h"
#include "app/debug/DebugCanvasHandler.h"
#include "online/DeepLinkManager.h"
#include "platform/backend/BackendNetworkHost.h"
#include "platform/os/OsServices.h"

namespace app::testing {
namespace {

constexpr const char* POPUP_BUTTON = "AppRoot/ScreensCanvas/PlayerJoinedPopup/Content/MainButton";
constexpr const char* CHARACTER_SCREEN = "AppRoot/ScreensCanvas/CharacterSelectionScreen/Content";
constexpr const char* MAIN_BUTTON = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/MainButtonArea/MainButton";

std::string InviteLink(const std::string& code) { return "vantrel://invite?code=" + code; }

// Call this before StartApps for the device, because the link is meant to be found at launch. A
// link that arrives later goes through OpenLinkWhileRunning instead.
void LaunchWithLink(AppDuo& duo, int device, const std::string& url) {
  duo.On(device, [&] { platform::os::OsServices::Current().SetLaunchIntent(url); });
}

// Closes the new-mate popup and confirms the character selection it leads to.
void SettleInLobby(AppDuo& duo, int device) {
  // Each screen is tapped only if it shows, so the helper also suits a device that has neither. A
  // failing ASSERT in here ends this helper, not the calling test.
  auto player = duo.Player(device);
  if (player.IsVisible(POPUP_BUTTON)) {
    ASSERT_TRUE(player.Tap(POPUP_BUTTON));
  }
  // Visibility is checked once, without waiting, so the screen that follows the popup needs this
  // time to appear or its confirmation would be skipped.
  duo.harness->StepFor(0.3);
  if (player.IsVisible(CHARACTER_SCREEN)) {
    ASSERT_TRUE(player.Tap(std::string(CHARACTER_SCREEN) + "/ValidateButton"));
  }
  duo.harness->StepFor(0.3);
}

TEST(AppRoutingTest, PlayThenJoinStartsTheRunOnBothDevicesWithOppositeRoles) {
  AppDuo duo;
  duo.StartApps();
  duo.PairByCode(1, 0);
  duo.harness->StepFor(0.5);
  SettleInLobby(duo, 0);
  SettleInLobby(duo, 1);

  // The order of the taps decides the two routes checked below: device 1 starts from its join
  // click, device 0 from the state update its mate causes.
  ASSERT_TRUE(duo.Player(0).Tap(MAIN_BUTTON));
  duo.harness->StepFor(0.5);
  ASSERT_TRUE(duo.Player(1).Tap(MAIN_BUTTON));
  duo.WaitUntil([&] { return duo.Run(0)->Running() && duo.Run(1)->Running(); }, "both runs started");

  EXPECT_NE(duo.History(1).find("Start game from Lobby join click"), std::string::npos);
  EXPECT_NE(duo.History(0).find("Start game from AppController::OnMateStateUpdate"), std::string::npos);
  EXPECT_FALSE(duo.Run(0)->Joining());
  EXPECT_FALSE(duo.Run(1)->Joining());
  // A duplicate start would come slightly later than the first, so the counts are read after some
  // extra time.
  duo.harness->StepFor(0.5);
  EXPECT_EQ(duo.GamesStarted(0), 1);
  EXPECT_EQ(duo.GamesStarted(1), 1);
  const PlayerRole owner = duo.On(0, [] { return PlayersManager::Instance().LocalPlayerRole(); });
  const PlayerRole guest = duo.On(1, [] { return PlayersManager::Instance().LocalPlayerRole(); });
  EXPECT_NE(owner, PlayerRole::Undefined);
  EXPECT_EQ(guest, PlayersManager::GetOppositeRole(owner));
}

TEST(AppRoutingTest, AMateConnectedTwiceDuringItsPairingRefreshStartsOneRun) {
  AppDuo duo;
  duo.StartApps();
  duo.PairByCode(1, 0);
  duo.harness->StepFor(0.5);
  // Read the id before the reset below, since pairedWith is what holds it.
  const std::string mateId = duo.On(0, [] { return UserDataManager::userData->pairedWith->matePlayFabId; });
  // The owner's record forgets the pairing, so both handlers await the refresh; meanwhile the mate starts.
  duo.On(0, [] { UserDataManager::userData->pairedWith.reset(); });
  // Replies held back for 1 second keep both handlers waiting while the mate starts. The 3 seconds
  // stepped afterwards cover the delay and leave time for a second start to show.
  duo.Backend().Host().SetReplyDelay("ExecuteFunction", 1.0);
  duo.On(0, [&] {
    PlayersManager::Instance().OnMateConnectedEvent.Invoke(mateId);
    PlayersManager::Instance().OnMateConnectedEvent.Invoke(mateId);
  });
  duo.On(1, [] { PlayersManager::Instance().OnLocalPlayerStartsGameplay(); });
  duo.harness->StepFor(3);
  EXPECT_TRUE(duo.Run(0)->Running());
  EXPECT_EQ(duo.GamesStarted(0), 1);
}

TEST(AppRoutingTest, AnInviteLinkAtStartUpPairsAndJoinsTheMatesRoom) {
  AppDuo duo;
  // Device 0 starts alone, because its code has to exist before the link for device 1 can be
  // built.
  duo.StartApps({0});
  duo.WaitInRoom(0);
  LaunchWithLink(duo, 1, InviteLink(duo.Code(0)));
  duo.StartApps({1});
  duo.WaitUntil([&] { return duo.MateConnected(0) && duo.MateConnected(1); }, "the duo meets");
  EXPECT_EQ(duo.RoomOf(1), duo.RoomOf(0));
  // A room id is the owner's code, "#" and the version. Device 1 must carry device 0's code with
  // its own version, so the two devices can only meet if their versions agree.
  EXPECT_EQ(duo.RoomOf(1), duo.Code(0) + "#" + duo.Version(1));
}

TEST(AppRoutingTest, AnInviteLinkAtStartUpWhosePairingIsRefusedFallsBackToTheOwnRoom) {
  AppDuo duo(1);
  LaunchWithLink(duo, 0, InviteLink("ZZZZZZ"));
  duo.StartApps();
  duo.WaitInRoom(0);
  EXPECT_EQ(duo.RoomOf(0), duo.Code(0) + "#" + duo.Version(0));
  // The id alone does not tell who owns the room, so ownership is checked separately.
  EXPECT_TRUE(duo.On(0, [&] { return duo.App(0)->IsLocalPlayerRoomOwner(); }));
}

TEST(AppRoutingTest, AnInviteLinkDuringARunIsNeitherActedOnNorCleared) {
  AppDuo duo;
  duo.StartApps();
  duo.PairByCode(1, 0);
  // Only device 0 starts by itself. Device 1 is drawn in by its mate's state, and the link then
  // reaches it in the middle of the run.
  duo.On(0, [] { PlayersManager::Instance().OnLocalPlayerStartsGameplay(); });
  duo.WaitUntil([&] { return duo.Run(1)->Running(); }, "the mate's state starts the run");
  const std::string room = duo.RoomOf(1);
  duo.On(1, [] { platform::os::OsServices::Current().OpenLinkWhileRunning(InviteLink("ZZZZZZ")); });
  duo.harness->StepFor(2);
  EXPECT_EQ(duo.RoomOf(1), room);
  // Data still held here tells a link that was left waiting from one that was used up and refused;
  // the unchanged room would fit both.
  EXPECT_TRUE(duo.On(1, [] { return DeepLinkManager::Instance()->HasDeeplinkData(); }));
}

TEST(AppRoutingTest, SharedLogsCarryTheVersionRoomRecordHistoryAndLogs) {
  AppDuo duo(1);
  duo.StartApps();
  duo.WaitInRoom(0);
  duo.On(0, [] {
    platform::Device::Current().GetEngine().FindObjectOfType<DebugCanvasHandler>()->OnShareLogsButtonClickedEvent.Invoke();
  });
  const auto shares = duo.On(0, [] { return platform::os::OsServices::Current().Shares(); });
  // An ASSERT, because the lines below index the first share.
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].title, "Share logs");
  EXPECT_EQ(shares[0].subject, "Logs from Vantrel");
  const std::string& text = shares[0].text;
  const std::string room = duo.Code(0) + "#" + duo.Version(0);
  // With a start position of 0, rfind can only match at the very beginning, so a result of 0 means
  // that the text starts with this header.
  EXPECT_EQ(text.rfind("Version:" + duo.Version(0) + "-1\nRoom id: " + room + "; local player is room owner: True\n\n"
                           "PlayFabData:\n",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("PlayFabData:\nshortId: '" + duo.Code(0) + "'\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\nGame infos:\nGames amount: 0\nHistory:\n"), std::string::npos);
  EXPECT_NE(text.find("] Entering lobby\n"), std::string::npos);
  // The pattern stops at the opening bracket, so it asks for a first log line without fixing its
  // content.
  EXPECT_NE(text.find("\n\nLogs:\n["), std::string::npos);
}

}  // namespace
}  // namespace app::testing
