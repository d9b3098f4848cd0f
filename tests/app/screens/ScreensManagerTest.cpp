/*
 * Checks the manager that shows and hides the app's screens: which analytics event each show
 * sends, which shows clear the other screens away, and what happens to callbacks and repeated
 * shows. A table of cases runs one common test over the registered screens, and separate tests
 * cover the special rules. A last test builds the screens without the shared fixture to look at
 * the moment before they wake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "ScreensFixture.h"
#include "platform/engine/Application.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One way of showing a screen and what must follow. The label becomes the end of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct ShowCase {
  const char* label;
  std::function<void(ScreensManager&)> show;
  std::function<bool(ScreensManager&)> shown;
  const char* screenEvent;  // nullptr: none
  bool fullScreen;
  // Zero means the screen must already report itself shown when the call returns, with no frame in
  // between.
  double appearsAfter = 0;  // seconds of real time before its content shows
};

class ScreensManagerShowTest : public ::testing::TestWithParam<ShowCase> {};

// Puts the information popup up first as a witness: a full-screen show must take it down and any
// other show must leave it. In the "Information" case the witness is the popup under test, which
// still fits because that case is not full screen.
TEST_P(ScreensManagerShowTest, SendsItsEventAndHidesOthersOnlyWhenFullScreen) {
  ScreensFixture f;
  const ShowCase& c = GetParam();
  // This popup sends no event, so the list checked below holds only what the case itself sent.
  f.manager->ShowInformationPopup("under");
  ASSERT_TRUE(f.manager->_informationPopup->IsShown());

  c.show(*f.manager);
  // One long frame covers the whole delay; the death screen, for example, gets a single step of
  // 0.5 s.
  if (c.appearsAfter > 0) f.Frame(c.appearsAfter);

  EXPECT_TRUE(c.shown(*f.manager));
  EXPECT_EQ(f.manager->_informationPopup->IsShown(), !c.fullScreen);
  if (c.screenEvent) {
    // ElementsAre wants exactly this one entry, so an event sent twice fails as well.
    EXPECT_THAT(f.analytics->screens, ElementsAre(c.screenEvent));
  } else {
    EXPECT_THAT(f.analytics->screens, IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Registry, ScreensManagerShowTest,
    ::testing::Values(
        ShowCase{"Loading", [](ScreensManager& m) { m.ShowLoadingScreen(""); },
                 [](ScreensManager& m) { return m._loadingScreen->IsShown(); }, "GameLoading", true},
        ShowCase{"Information", [](ScreensManager& m) { m.ShowInformationPopup("hello"); },
                 [](ScreensManager& m) { return m._informationPopup->IsShown(); }, nullptr, false},
        ShowCase{"ForcedUpdate", [](ScreensManager& m) { m.ShowForcedUpdateScreen(); },
                 [](ScreensManager& m) { return m._forcedUpdateScreen->IsShown(); }, "ForcedUpdate", true},
        ShowCase{"Network", [](ScreensManager& m) { m.ShowNetworkEventsPopup([] {}); },
                 [](ScreensManager& m) { return m._networkEventsPopup->IsShown(); }, "NetworkEvents", false},
        ShowCase{"Settings", [](ScreensManager& m) { m.ShowSettingsUI(true); },
                 [](ScreensManager& m) { return m._settingsUI->IsShown(); }, "Settings", false},
        ShowCase{"CharSelect",
                 [](ScreensManager& m) {
                   m.ShowCharacterSelectionScreen({PlayerCharacter::Alice, PlayerColor::Blue, nullptr, false});
                 },
                 [](ScreensManager& m) { return m._characterSelectionScreen->IsShown(); }, "CharSelect", false},
        ShowCase{"Pairing",
                 [](ScreensManager& m) {
                   m.ShowPairingScreen({"ABC234", nullptr});
                 },
                 [](ScreensManager& m) { return m._pairingScreenHandler->IsShown(); }, "Pairing", false},
        ShowCase{"NewMate",
                 [](ScreensManager& m) {
                   // This and the next three cases show the same popup; the mode alone decides
                   // which event is sent.
                   m.ShowPlayerJoinedPopup({"Bo", PlayerJoinedPopup::PopupMode::NewMateFound});
                 },
                 [](ScreensManager& m) { return m._playerJoinedPopup->IsShown(); }, "NewPartner", false},
        ShowCase{"Kicked",
                 [](ScreensManager& m) {
                   m.ShowPlayerJoinedPopup({"Bo", PlayerJoinedPopup::PopupMode::Kicked});
                 },
                 [](ScreensManager& m) { return m._playerJoinedPopup->IsShown(); }, "PairingKicked", false},
        ShowCase{"AlreadyInGroup",
                 [](ScreensManager& m) {
                   m.ShowPlayerJoinedPopup({"Bo", PlayerJoinedPopup::PopupMode::AlreadyInGroup});
                 },
                 [](ScreensManager& m) { return m._playerJoinedPopup->IsShown(); }, "PairingAlreadyPaired", false},
        ShowCase{"UnknownError",
                 [](ScreensManager& m) {
                   m.ShowPlayerJoinedPopup({"", PlayerJoinedPopup::PopupMode::UnknownError});
                 },
                 [](ScreensManager& m) { return m._playerJoinedPopup->IsShown(); }, "PairingUnknownError", false},
        ShowCase{"Transition",
                 [](ScreensManager& m) {
                   // The curtain reports the same event name as the loading screen, so the
                   // analytics do not tell the two apart.
                   m.ShowTransitionScreen({true, "Go"});
                 },
                 [](ScreensManager& m) { return m._transitionScreen->IsShown(); }, "GameLoading", true},
        ShowCase{"Death", [](ScreensManager& m) { m.ShowDeathScreen({}); },
                 [](ScreensManager& m) { return m._deathScreen->IsShown(); }, "Death", true, 0.5},
        ShowCase{"FinalScore", [](ScreensManager& m) { m.ShowFinalScoreScreen({}); },
                 [](ScreensManager& m) { return m._finalScoreScreen->IsShown(); }, "FinalScore", true},
        ShowCase{"Pause", [](ScreensManager& m) { m.ShowPauseScreen({}); },
                 [](ScreensManager& m) { return m._pauseScreen->IsShown(); }, "Pause", true},
        ShowCase{"Reward", [](ScreensManager& m) { m.ShowRewardScreen({}); },
                 [](ScreensManager& m) { return m._rewardScreen->IsShown(); }, "Reward", true},
        ShowCase{"VersionPopup", [](ScreensManager& m) { m.ShowClientVersionMismatchPopup("Bo", true, false); },
                 [](ScreensManager& m) { return m._clientVersionMismatchPopup->IsShown(); },
                 "ClientVersionMismatchPopup", false},
        ShowCase{"Friends", [](ScreensManager& m) { m.ShowFriendsScreen({}, nullptr); },
                 [](ScreensManager& m) { return m._friendsScreen->IsShown(); }, "Friends", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ScreensManagerTest, TheSceneWiresAllFifteenScreensWithoutComplaint) {
  ScreensFixture f;
  f.Frame();
  // The table above has 18 cases, four of them for the player-joined popup, which leaves 15
  // different screens. A newly registered screen needs this number raised and a case of its own.
  EXPECT_EQ(f.manager->RegisteredCount(), 15u);
  // Errors and warnings logged while the screens are built, woken and run for one frame all count
  // here.
  EXPECT_EQ(f.Log().Count(platform::LogType::Error), 0);
  EXPECT_EQ(f.Log().Count(platform::LogType::Warning), 0);
}

TEST(ScreensManagerTest, UnexpectedPopupModeIsLoggedAndStillShown) {
  ScreensFixture f;
  // 7 stands for a mode the manager does not know. The popup must still open, with a fallback
  // event and the number in the log.
  f.manager->ShowPlayerJoinedPopup({"Bo", static_cast<PlayerJoinedPopup::PopupMode>(7)});

  EXPECT_TRUE(f.manager->_playerJoinedPopup->IsShown());
  EXPECT_THAT(f.analytics->screens, ElementsAre("UnexpectedPopupMode"));
  EXPECT_TRUE(
      f.Log().Contains(platform::LogType::Error, "ScreensManager::LogUnexpectedMode: Unexpected Popup mode: 7"));
}

TEST(ScreensManagerTest, FullScreenShowHidesTheNetworkPopupWithoutRunningItsCallback) {
  ScreensFixture f;
  auto& app = f.device.GetApplication();
  // Quitting is a side effect the application records, so a callback run by mistake shows up in
  // QuitRequested.
  f.manager->ShowNetworkEventsPopup([] { platform::Device::Current().GetApplication().Quit(); });

  f.manager->ShowPauseScreen({});
  // A second full-screen show goes over the popup when it is already hidden, and that must not run
  // the callback either.
  f.manager->ShowLoadingScreen("");

  EXPECT_FALSE(f.manager->_networkEventsPopup->IsShown());
  EXPECT_FALSE(app.QuitRequested());
}

TEST(ScreensManagerTest, ClosingTheNetworkPopupRunsTheLatestCallbackOnce) {
  ScreensFixture f;
  int first = 0;
  int second = 0;
  f.manager->ShowNetworkEventsPopup([&first] { ++first; });
  // Showing the popup again replaces the callback, so the first one must never run.
  f.manager->ShowNetworkEventsPopup([&second] { ++second; });
  f.Frame();
  ASSERT_TRUE(f.Visible("NetworkEventsPopup"));

  ASSERT_TRUE(f.Tap("NetworkEventsPopup/Content/OkButton"));
  f.Frame();
  // Confirms once more by hand after the tap has closed the popup; the count stays at 1 because
  // the callback is used up by its first run.
  f.manager->_networkEventsPopup->OnValidate();

  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(f.Visible("NetworkEventsPopup"));
}

// A show through the manager takes the new parameters even while the curtain is up. Calling Init
// directly on a shown curtain keeps the old ones, as the transition screen's own tests check.
TEST(ScreensManagerTest, ShowingAgainRunsInitAgain) {
  ScreensFixture f;
  f.manager->ShowTransitionScreen({false, "first"});
  f.manager->ShowTransitionScreen({false, "second"});

  EXPECT_EQ(f.manager->_transitionScreen->text->GetText(), "second");
  EXPECT_TRUE(f.manager->_transitionScreen->IsShowing());
}

TEST(ScreensManagerTest, CharacterSelectionBackHidesEveryScreen) {
  ScreensFixture f;
  // The full-screen pause screen has to come first. Shown last, it would hide the other two itself
  // and the checks on them would prove nothing.
  f.manager->ShowPauseScreen({});
  f.manager->ShowSettingsUI(false);
  f.manager->ShowCharacterSelectionScreen({PlayerCharacter::Bob, PlayerColor::Pink, nullptr, false});

  f.manager->_characterSelectionScreen->OnBackToLobbyButtonClicked.Invoke();

  EXPECT_FALSE(f.manager->_pauseScreen->IsShown());
  EXPECT_FALSE(f.manager->_settingsUI->IsShown());
  EXPECT_FALSE(f.manager->_characterSelectionScreen->IsShown());
}

TEST(ScreensManagerTest, HideOperationsSendNoAnalytics) {
  ScreensFixture f;
  f.manager->ShowPauseScreen({});
  // Drops the event of the show above, so whatever is recorded from here on comes from a hide.
  f.analytics->screens.clear();

  f.manager->HidePauseScreen();
  // The pairing screen was never shown here; hiding it must be just as silent.
  f.manager->HidePairingScreen();
  f.manager->HideInformationPopup();
  f.manager->HideTransitionScreen();

  EXPECT_FALSE(f.manager->_pauseScreen->IsShown());
  EXPECT_THAT(f.analytics->screens, IsEmpty());
}

}  // namespace

namespace {

// The function given to BuildAppScreens runs while the screens are still inactive, so values set
// there are in place when Awake reads them. The zero fade time proves the order: Awake logs an
// error about it, which it could not do had it run earlier.
TEST(AppScreensTest, ScreensWakeWithWhatTheFillerSet) {
  platform::testing::DeviceFixture f;
  BuildAppScreens(platform::SceneObject::Create("AppRoot"), [](ScreensManager& manager) {
    EXPECT_FALSE(manager._loadingScreen->GetSceneObject().ActiveSelf());
    manager._loadingScreen->_fadeTime = 0;
  });
  EXPECT_TRUE(f.device.GetLog().Contains(platform::LogType::Error, "LoadingScreen::Awake : fade time must be above 0"));
}

}  // namespace
