/*
 * Drives the lobby's popup, character selection, tabs and player profiles through the real screen
 * hierarchy. The fixture builds the app's screens and the lobby under one root, and a scripted
 * player taps objects by path and reads back texts and sprites. Tests show a screen with chosen
 * parameters, tap it, and check both what is drawn and which callbacks or events came back. The
 * lobby tests first call Show and run a frame, so that the lobby is up before it is used.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/screens/ScreensFixture.h"
#include "online/CharacterSelectionScreen.h"
#include "online/LobbyManager.h"
#include "online/LobbyScreenManager.h"
#include "online/MateProfile.h"
#include "online/PlayerJoinedPopup.h"
#include "online/PlayerProfile.h"
#include "scenes/LobbyObjects.h"

namespace {

// The app's screens with the lobby's own three filled, and the lobby built beside them.
struct LobbyScreensFixture : platform::testing::DeviceFixture {
  static constexpr const char* CANVAS = "AppRoot/ScreensCanvas/";
  // The order matters: the screens are built and initialised before the lobby, which is given
  // their manager. The loading screen is hidden last, so each test starts without it.
  LobbyScreensFixture() {
    platform::render::Screen::SetSize(1080, 1920);
    QyrAnalytics::AddProvider(analytics);
    auto root = platform::SceneObject::Create("AppRoot");
    manager = BuildAppScreens(root, FillLobbyScreens);
    manager->Init();
    lobby = BuildLobbyObjects(root, manager);
    manager->HideLoadingScreen();
  }
  std::string Text(const std::string& path) { return player.TextOf(std::string(CANVAS) + path); }

  std::shared_ptr<ScreenEventsProvider> analytics = std::make_shared<ScreenEventsProvider>();
  platform::Ref<ScreensManager> manager;
  platform::Ref<LobbyManager> lobby;
  // Built from the base class's device, which exists before the members of this fixture are
  // initialised.
  platform::sim::ScriptedPlayer player{device};
};

TEST(LobbyScreensTest, EachPopupModeShowsItsTextsAndTheMatesNameAsTyped) {
  LobbyScreensFixture f;
  using Mode = PlayerJoinedPopup::PopupMode;
  // The tags must come out literally in the popup, so a name cannot change the style of the text
  // around it.
  const std::string name = "<b>Bo</b>";
  // Only Kicked and NewMateFound use the mate's name; the other two modes show fixed texts
  // although a name is passed. The two blanks before the name in the Kicked text belong to the
  // expected string.
  struct Case {
    Mode mode;
    const char* title;
    const char* button;
    std::string sub;
    const char* picture;
  } cases[] = {
      {Mode::UnknownError, "Match Impossible", "OK", "An unknown error occured.\nPlease try again.",
       "Popup_PlayerKicked"},
      {Mode::Kicked, "Exclusion", "OK", "You have been removed from your group with  " + name, "Popup_PlayerKicked"},
      {Mode::AlreadyInGroup, "Match Impossible", "OK",
       "This player is already paired with another player.\nAsk them to disconnect or find another mate!",
       "Popup_PlayerKicked"},
      {Mode::NewMateFound, "New mate found!", "PLAY", "You are now teamed up with " + name + " !",
       "Popup_PlayerJoined"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    f.manager->ShowPlayerJoinedPopup({name, c.mode});
    EXPECT_EQ(f.Text("PlayerJoinedPopup/Content/Title"), c.title);
    EXPECT_EQ(f.Text("PlayerJoinedPopup/Content/MainButton"), c.button);
    EXPECT_EQ(f.Text("PlayerJoinedPopup/Content/SubText"), c.sub);
    EXPECT_EQ(f.player.SpriteOf(std::string(LobbyScreensFixture::CANVAS) + "PlayerJoinedPopup/Content/Illustration"),
              c.picture);
  }
  // The popup is still open in its last mode, NewMateFound, so this presses PLAY. A failed tap
  // reports its reason.
  auto tap = f.player.Tap(std::string(LobbyScreensFixture::CANVAS) + "PlayerJoinedPopup/Content/MainButton");
  ASSERT_TRUE(tap) << tap.reason;
  EXPECT_FALSE(f.manager->_playerJoinedPopup->IsShown());
}

TEST(LobbyScreensTest, TheCharacterSelectionHandsBackTheChoiceOnceAndHides) {
  LobbyScreensFixture f;
  const std::string screen = std::string(LobbyScreensFixture::CANVAS) + "CharacterSelectionScreen/Content/";
  std::vector<std::pair<PlayerCharacter, PlayerColor>> chosen;
  // Each call adds an entry, so the size checks below also catch a choice that is handed back
  // twice.
  auto record = [&](PlayerCharacter character, PlayerColor color) { chosen.emplace_back(character, color); };

  // The last value, true, removes the back button, so the player has to validate.
  f.manager->ShowCharacterSelectionScreen({PlayerCharacter::Alice, PlayerColor::Undefined, record, true});
  EXPECT_FALSE(f.player.IsVisible(screen + "BackButton"));
  // An undefined colour is drawn as blue, but validating without touching a colour hands back
  // Undefined, not Blue.
  EXPECT_EQ(f.player.SpriteOf(screen + "BigCharacter"), "CharSelect_BigGirl_Blue");
  ASSERT_TRUE(f.player.Tap(screen + "ValidateButton"));
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], std::make_pair(PlayerCharacter::Alice, PlayerColor::Undefined));

  f.manager->ShowCharacterSelectionScreen({PlayerCharacter::Alice, PlayerColor::Blue, record, false});
  EXPECT_TRUE(f.player.IsVisible(screen + "BackButton"));
  // The screen opens on Alice in Blue; both taps have to show in the pictures and checkmarks
  // before anything is validated.
  ASSERT_TRUE(f.player.Tap(screen + "Boy"));
  ASSERT_TRUE(f.player.Tap(screen + "Pink"));
  EXPECT_EQ(f.player.SpriteOf(screen + "BigCharacter"), "CharSelect_BigBoy_Pink");
  EXPECT_EQ(f.player.SpriteOf(screen + "Boy"), "CharSelect_Boy_Selected");
  EXPECT_EQ(f.player.SpriteOf(screen + "Girl"), "CharSelect_Girl_Unselected");
  EXPECT_TRUE(f.player.IsVisible(screen + "Pink/PinkCheckmark"));
  EXPECT_FALSE(f.player.IsVisible(screen + "Blue/BlueCheckmark"));
  // The smoke behind the character takes the colour chosen as well.
  EXPECT_EQ(f.manager->_characterSelectionScreen->_smokeImage->color, f.manager->_characterSelectionScreen->_pink);
  ASSERT_TRUE(f.player.Tap(screen + "ValidateButton"));
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[1], std::make_pair(PlayerCharacter::Bob, PlayerColor::Pink));
  EXPECT_FALSE(f.manager->_characterSelectionScreen->IsShown());
}

TEST(LobbyScreensTest, TheBackButtonLeavesTheChoiceUnapplied) {
  LobbyScreensFixture f;
  const std::string screen = std::string(LobbyScreensFixture::CANVAS) + "CharacterSelectionScreen/Content/";
  int validations = 0;
  // Opened with the back button allowed. The tap on Boy changes the selection, so leaving
  // afterwards shows that a pending change is dropped and the callback not called.
  f.manager->ShowCharacterSelectionScreen(
      {PlayerCharacter::Alice, PlayerColor::Blue, [&](PlayerCharacter, PlayerColor) { ++validations; }, false});
  ASSERT_TRUE(f.player.Tap(screen + "Boy"));
  ASSERT_TRUE(f.player.Tap(screen + "BackButton"));
  EXPECT_EQ(validations, 0);
  EXPECT_FALSE(f.manager->_characterSelectionScreen->IsShown());
}

TEST(LobbyScreensTest, EachTabSendsItsScreenEventAndAnUnknownTabChangesNothing) {
  LobbyScreensFixture f;
  auto& tabs = *f.lobby->_lobbyScreenManager;
  f.lobby->Show(false);
  f.Frame();
  // Screen events sent while the lobby opened are dropped, so the list holds only what the tab
  // switches send.
  f.analytics->screens.clear();
  std::vector<LobbyScreenType> changes;
  LobbyScreenManager::OnLobbyScreenChanged->Subscribe([&](LobbyScreenType type) { changes.push_back(type); });
  // The event name is not always the tab's name: Mission sends "Missions" and Leaderboard sends
  // "Rank".
  struct Case {
    LobbyScreenType tab;
    const char* event;
    const char* shown;
  } cases[] = {{LobbyScreenType::Garage, "Garage", "GarageTab"},
               {LobbyScreenType::Mission, "Missions", "MissionTab"},
               {LobbyScreenType::Reward, "Reward", "RewardTab"},
               {LobbyScreenType::Leaderboard, "Rank", "LeaderboardTab"},
               {LobbyScreenType::Lobby, "Lobby", "LobbyTab"}};
  for (const auto& c : cases) {
    tabs.SwitchScreenTo(c.tab);
    EXPECT_EQ(f.analytics->screens.back(), c.event);
    // The comparison is with a list of one, so the previous tab must be hidden as well as the new
    // one shown.
    EXPECT_EQ(f.player.VisibleChildren("AppRoot/Lobby/LobbyScreen/LobbyCanvas"), std::vector<std::string>{c.shown});
    EXPECT_EQ(tabs.CurrentLobbyScreenType(), c.tab);
  }
  EXPECT_EQ(changes.size(), 5u);
  std::size_t sent = f.analytics->screens.size();
  // The refusal has to come before any effect: no event is sent and the current tab stays Lobby,
  // the last one of the table.
  EXPECT_THROW(tabs.SwitchScreenTo(static_cast<LobbyScreenType>(9)), std::out_of_range);
  EXPECT_EQ(f.analytics->screens.size(), sent);
  EXPECT_EQ(tabs.CurrentLobbyScreenType(), LobbyScreenType::Lobby);
}

// Names chosen by players are drawn as typed: markup in them changes nothing.
TEST(LobbyScreensTest, ProfilesShowNamesAsTypedAndADisconnectedMateFaded) {
  LobbyScreensFixture f;
  f.lobby->Show(false);
  f.Frame();
  auto& mate = *f.lobby->_mateProfile;
  mate.RefreshMateDisplay(
      LobbyPlayerDisplayParams{PlayerCharacter::Alice, PlayerColor::Pink, false, false, "<i>Al</i>"});
  EXPECT_EQ(mate._bubbleText->PlainText(), "<i>Al</i>");
  EXPECT_EQ(mate._head->SpriteName(), "LobbyHead_Alice_Pink_Disconnected");
  // A lost connection shows in two places, the head sprite and the bubble's lower alpha.
  EXPECT_FLOAT_EQ(mate._bubble->Alpha(), mate._disconnectedBubbleColorAlpha);
  auto& player = *f.lobby->_playerProfile;
  player.RefreshPlayerDisplay(
      LobbyPlayerDisplayParams{PlayerCharacter::Bob, PlayerColor::Blue, true, true, "<b>me</b>"});
  // The local player's name is put in capitals, and the letters inside the tags change with it,
  // since they are plain text here.
  EXPECT_EQ(player.bubbleText->PlainText(), "<B>ME</B>");
  EXPECT_EQ(player._head->SpriteName(), "LobbyHead_Bob_Blue_Ready");
}

TEST(LobbyScreensTest, TheMateProfileTogglesItsKickPanelAndInvitesWithoutAMate) {
  LobbyScreensFixture f;
  f.lobby->Show(false);
  f.Frame();
  auto& mate = *f.lobby->_mateProfile;
  int invites = 0, kicks = 0;
  mate.OnInviteTouchedEvent.Subscribe([&] { ++invites; });
  mate.OnKickTouchedEvent.Subscribe([&] { ++kicks; });
  const std::string profile = "AppRoot/Lobby/LobbyScreen/LobbyCanvas/LobbyTab/MateProfile";
  // Without a mate the whole profile acts as the invite button and its bubble shows a fixed text
  // instead of a name.
  mate.SetInviteMode();
  ASSERT_TRUE(f.player.Tap(profile));
  f.Frame();
  EXPECT_EQ(invites, 1);
  EXPECT_EQ(f.player.TextOf(profile + "/BubbleText"), "ADD A FRIEND");

  // Giving the profile a mate ends invite mode: the same tap now opens the kick panel and leaves
  // the invite count at 1.
  mate.RefreshMateDisplay(LobbyPlayerDisplayParams{PlayerCharacter::Bob, PlayerColor::Blue, true, false, "Mate"});
  ASSERT_TRUE(f.player.Tap(profile));
  f.Frame();
  EXPECT_TRUE(mate.KickPanelShown());
  // A press elsewhere closes it.
  f.player.TapAt({10, 10});
  f.Frame();
  EXPECT_FALSE(mate.KickPanelShown());
  // The press elsewhere closed the panel, so it is opened again to make its button reachable.
  ASSERT_TRUE(f.player.Tap(profile));
  f.Frame();
  ASSERT_TRUE(f.player.Tap(profile + "/KickPanel/KickButton"));
  f.Frame();
  EXPECT_EQ(kicks, 1);
  // Kicking also closes the panel, without a further press.
  EXPECT_FALSE(mate.KickPanelShown());
  EXPECT_EQ(invites, 1);
}

}  // namespace
