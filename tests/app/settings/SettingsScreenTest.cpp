/*
 * Drives the real settings screen with scripted touches and checks the three places where a change
 * must arrive: the widget, the stored preferences and the static getters that the rest of the app
 * reads. A test first puts values into the preferences if it needs them, then calls Build or Open,
 * and after that presses or drags at a fraction of a gauge's width. The screen takes its values
 * from the preferences when it is built, so storing must come before building. A recording
 * analytics provider keeps the settings events for comparison.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/analytics/QyrAnalytics.h"
#include "app/screens/ScreensFixture.h"
#include "app/screens/ScreensManager.h"
#include "app/settings/SettingsUIController.h"
#include "online/PlayFabLogin.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Screen.h"
#include "platform/sim/ScriptedPlayer.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AppScreens.h"

namespace {

using platform::Vector2;

constexpr const char* CONTENT = "AppRoot/ScreensCanvas/SettingsUIController/Content/";

class SettingsEventsProvider : public ScreenEventsProvider {
 public:
  // Holds name, setting and value as text, in the order in which they were sent, so back() is the
  // latest event.
  std::vector<std::tuple<std::string, std::string, std::string>> settings;

  void SendSettingsEvent(const std::string& name, const std::string& setting, const AnalyticsValue& value) override {
    settings.emplace_back(name, setting, AnalyticsValueText(value));
  }
};

// The app's screens on one phone, built once the test has set the stored settings.
struct SettingsScreenTest : ::testing::Test, platform::testing::DeviceFixture {
  // Members are initialised before this body runs, so analytics already points to the provider
  // although it is declared further down.
  SettingsScreenTest() {
    platform::render::Screen::SetSize(1080, 1920);
    QyrAnalytics::AddProvider(analytics);
  }

  platform::Prefs& Prefs() { return platform::Prefs::Current(); }
  // Kept out of the constructor so that a test can write preferences first. Calling it directly
  // also lets a test look at the state before the settings screen has been opened.
  void Build() {
    manager = BuildAppScreens(platform::SceneObject::Create("AppRoot"));
    manager->Init();
    // As after the app's start: the loading overlay has faded out and lets touches through.
    manager->HideLoadingScreen();
    Frames(60);
  }
  // Builds the screens only if the test has not done so, which keeps a manager and the values it
  // read from being replaced by a second build.
  void Open() {
    if (!manager) Build();
    manager->ShowSettingsUI(true);
    Frame();
  }
  // Needs a built manager, so Build or Open must have run before.
  SettingsUIController& Screen() { return *manager->_settingsUI; }
  platform::render::ScreenRect Rect(const std::string& gauge) {
    return engine.Find(CONTENT + gauge)->GetComponent<platform::ui::RectTransform>()->ScreenRectangle();
  }
  // Turns a fraction into a screen point at half the gauge's height: 0 is the left edge, 1 the
  // right edge. The rectangle is read anew at each call, so the point follows the current layout.
  Vector2 At(const std::string& gauge, float fraction) {
    const auto rect = Rect(gauge);
    return {rect.x + rect.width * fraction, rect.y + rect.height * 0.5f};
  }
  void Press(const std::string& gauge, float fraction) {
    player.TapAt(At(gauge, fraction));
    Frame();
  }
  void DragTo(const std::string& gauge, float from, float to) {
    player.DragBetween(At(gauge, from), At(gauge, to));
    Frame();
  }
  // The drawn width, which can trail behind CurrentPercentage while the bar is still moving.
  float BarWidth(const SettingsGauge& gauge) { return gauge._gaugeBarRectTransform->sizeDelta.x; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Ownership is shared with the analytics side, so the test can go on reading the recorded events
  // through its own pointer.
  std::shared_ptr<SettingsEventsProvider> analytics = std::make_shared<SettingsEventsProvider>();
  platform::Ref<ScreensManager> manager;
  platform::sim::ScriptedPlayer player{device};
};

TEST_F(SettingsScreenTest, AFirstLaunchShowsTheMiddleOfEveryGaugeAndStoresItWhenOpened) {
  // With nothing stored, the getters answer for the middle of the gauge, and merely building the
  // screens writes no key. The keys appear when the screen is opened.
  Build();
  EXPECT_FLOAT_EQ(SettingsUIController::DrivingSensitivity(), 1.0f);
  EXPECT_FLOAT_EQ(SettingsUIController::ShootingSensitivity(), 3.0f);
  EXPECT_FALSE(SettingsUIController::InvertedShooting());
  EXPECT_FALSE(Prefs().HasKey(SettingsUIController::DRIVING_SENSITIVITY));

  Open();
  // The fallback of -1 lies outside a gauge's 0 to 1, so a key that was not stored fails the
  // comparison instead of passing as a default.
  for (const char* key : {SettingsUIController::DRIVING_SENSITIVITY, SettingsUIController::SHOOTING_SENSITIVITY,
                          SettingsUIController::MUSIC_VOLUME, SettingsUIController::FX_VOLUME})
    EXPECT_FLOAT_EQ(Prefs().GetFloat(key, -1), 0.5f) << key;
  EXPECT_FALSE(Prefs().HasKey(SettingsUIController::INVERTED_SHOOTING)) << "the switch's state did not change";
  EXPECT_FALSE(Screen()._invertedAimToggle->Status());
}

TEST_F(SettingsScreenTest, SensitivityGaugeNotches) {
  struct Case {
    float start;
    bool drag;
    float fraction;
    float shown;
  };
  // A drag ends on the nearest quarter, so 0.6 gives 0.5. A press does the same, except near the
  // end where the gauge already stands: from 0, a press at 0.05 moves up to 0.25, and from 1, a
  // press at 0.95 moves down to 0.75. A press exactly at 1 leaves it at 1, and one close to an
  // inner notch, such as 0.55 from 0.5, changes nothing.
  const Case cases[] = {
      {0.5f, true, 0.3f, 0.25f}, {0.5f, true, 0.9f, 1},   {0.5f, true, 0.1f, 0},       {0.5f, true, 0.6f, 0.5f},
      {0, false, 0.05f, 0.25f},  {0, false, 0.7f, 0.75f}, {0.25f, false, 0.3f, 0.25f}, {1, false, 0.95f, 0.75f},
      {1, false, 1, 1},          {0.75f, false, 0.1f, 0}, {0.5f, false, 0.55f, 0.5f},  {0.5f, false, 0.4f, 0.5f},
  };
  Open();
  SensitivitySettingsGauge& gauge = *Screen()._drivingSensitivityGauge;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.drag ? "drag" : "press") + " from " + std::to_string(c.start) + " to " +
                 std::to_string(c.fraction));
    // Sets the starting notch for this case, so that a row does not depend on where the previous
    // one ended.
    gauge.Init(c.start);
    if (c.drag)
      DragTo("DrivingSensitivityGauge", c.start, c.fraction);
    else
      Press("DrivingSensitivityGauge", c.fraction);
    EXPECT_FLOAT_EQ(gauge.CurrentPercentage(), c.shown);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(SettingsUIController::DRIVING_SENSITIVITY, -1), c.shown);
    // The getter adds 0.5 to the stored fraction, giving a range of 0.5 to 1.5; a notch of 0.25
    // reads as 0.75.
    EXPECT_FLOAT_EQ(SettingsUIController::DrivingSensitivity(), 0.5f + c.shown);
  }
}

TEST_F(SettingsScreenTest, AVolumeGaugeSnapsToSilenceAndItsSpeakerFollows) {
  Open();
  AudioSettingsGauge& music = *Screen()._musicSettingsGauge;
  // A volume gauge keeps in-between values, where a sensitivity gauge would go to 0.75. The
  // comparison has a tolerance because the value comes from a touch position.
  DragTo("MusicVolumeGauge", 0.5f, 0.8f);
  EXPECT_NEAR(music.CurrentPercentage(), 0.8f, 1e-3f);
  EXPECT_TRUE(music.SpeakerOn());

  // Close to the left end the value becomes exactly 0 instead of 0.04, and that zero is what turns
  // the speaker off.
  DragTo("MusicVolumeGauge", 0.8f, 0.04f);
  EXPECT_FLOAT_EQ(music.CurrentPercentage(), 0);
  EXPECT_FLOAT_EQ(Prefs().GetFloat(SettingsUIController::MUSIC_VOLUME, -1), 0);
  EXPECT_FALSE(music.SpeakerOn());
  EXPECT_EQ(music._speakerIcon->SpriteName(), "Settings_Speaker_Off");

  // The speaker icon unmutes to the middle, then mutes again.
  ASSERT_TRUE(player.Tap(std::string(CONTENT) + "MusicSpeakerIcon"));
  EXPECT_FLOAT_EQ(music.CurrentPercentage(), 0.5f);
  EXPECT_TRUE(music.SpeakerOn());
  ASSERT_TRUE(player.Tap(std::string(CONTENT) + "MusicSpeakerIcon"));
  EXPECT_FLOAT_EQ(music.CurrentPercentage(), 0);
  EXPECT_FLOAT_EQ(Prefs().GetFloat(SettingsUIController::MUSIC_VOLUME, -1), 0);
  EXPECT_FLOAT_EQ(Prefs().GetFloat(SettingsUIController::FX_VOLUME, -1), 0.5f) << "the effects gauge is its own";
}

TEST_F(SettingsScreenTest, TheInvertedAimButtonReportsTheStateBeforeThePressAndStoresOne) {
  Open();
  ASSERT_TRUE(player.Tap(std::string(CONTENT) + "InvertedAimButton"));
  ASSERT_FALSE(analytics->settings.empty());
  // The event carries the value from before the press, while the preference holds the one after
  // it: the first press reports False and stores 1, the second reports True and stores 0.
  EXPECT_EQ(analytics->settings.back(), std::make_tuple("ReverseAim", "InvertedAimToggle", "False"));
  EXPECT_EQ(Prefs().GetInt(SettingsUIController::INVERTED_SHOOTING, -1), 1);
  EXPECT_TRUE(SettingsUIController::InvertedShooting());

  ASSERT_TRUE(player.Tap(std::string(CONTENT) + "InvertedAimButton"));
  EXPECT_EQ(analytics->settings.back(), std::make_tuple("ReverseAim", "InvertedAimToggle", "True"));
  EXPECT_EQ(Prefs().GetInt(SettingsUIController::INVERTED_SHOOTING, -1), 0);
  EXPECT_FALSE(SettingsUIController::InvertedShooting());
}

TEST_F(SettingsScreenTest, StoredValuesAreReadWhenTheScreenWakes) {
  Prefs().SetFloat(SettingsUIController::DRIVING_SENSITIVITY, 1);
  Prefs().SetFloat(SettingsUIController::SHOOTING_SENSITIVITY, 0.25f);
  Prefs().SetFloat(SettingsUIController::MUSIC_VOLUME, 0.3f);
  Prefs().SetInt(SettingsUIController::INVERTED_SHOOTING, 2);
  Build();
  EXPECT_FLOAT_EQ(SettingsUIController::DrivingSensitivity(), 1.5f);
  // The shooting getter spreads the fraction more widely than the driving one: 0.25 gives 2 here,
  // and the middle, 0.5, gives 3 in the first-launch test.
  EXPECT_FLOAT_EQ(SettingsUIController::ShootingSensitivity(), 2.0f);
  EXPECT_FALSE(SettingsUIController::InvertedShooting()) << "only 1 means inverted";

  Open();
  EXPECT_FLOAT_EQ(Screen()._drivingSensitivityGauge->CurrentPercentage(), 1);
  EXPECT_FLOAT_EQ(Screen()._shootingSensitivityGauge->CurrentPercentage(), 0.25f);
  EXPECT_FLOAT_EQ(Screen()._musicSettingsGauge->CurrentPercentage(), 0.3f);
  EXPECT_EQ(Prefs().GetInt(SettingsUIController::INVERTED_SHOOTING, -1), 2) << "the switch showed no change";
}

TEST_F(SettingsScreenTest, AStoredFractionOutsideTheGaugeCountsAsAbsent) {
  // NaN compares false with any number, so a check written as "below 0 or above 1" would let it
  // through. It therefore needs a case of its own beside the plainly too large 7.
  Prefs().SetFloat(SettingsUIController::DRIVING_SENSITIVITY, std::numeric_limits<float>::quiet_NaN());
  Prefs().SetFloat(SettingsUIController::FX_VOLUME, 7);
  Open();
  EXPECT_FLOAT_EQ(SettingsUIController::DrivingSensitivity(), 1.0f);
  EXPECT_FLOAT_EQ(Screen()._fxSettingsGauge->CurrentPercentage(), 0.5f);
}

TEST_F(SettingsScreenTest, GaugesAndSwitchAnimateWhileTheRunIsPaused) {
  Open();
  // With a time scale of 0, scaled time stands still, so the movement measured below has to come
  // from unscaled time.
  device.GetTime().SetTimeScale(0);
  SensitivitySettingsGauge& gauge = *Screen()._drivingSensitivityGauge;
  const float start = BarWidth(gauge);
  const float full = Rect("DrivingSensitivityGauge").width;
  // From the middle, 0.95 goes to the full notch. After three frames the bar must be on its way,
  // longer than before but not yet full, and after sixty more it must have arrived.
  Press("DrivingSensitivityGauge", 0.95f);
  Frames(3);
  EXPECT_GT(BarWidth(gauge), start);
  EXPECT_LT(BarWidth(gauge), full - 2);
  Frames(60);
  EXPECT_NEAR(BarWidth(gauge), full, 2);

  UiToggle& toggle = *Screen()._invertedAimToggle;
  // A reference to the live position, so each later read sees where the handle is at that moment.
  // The two ends mirror each other around 0, which is why the far end is -off.
  auto& handle = Screen()._invertedAimToggle->handle->GetComponent<platform::ui::RectTransform>()->anchoredPosition;
  const float off = handle.x;
  ASSERT_TRUE(player.Tap(std::string(CONTENT) + "InvertedAimButton"));
  Frames(3);
  EXPECT_GT(handle.x, off);
  EXPECT_LT(handle.x, -off);
  Frames(60);
  EXPECT_FLOAT_EQ(handle.x, -off);
  EXPECT_TRUE(toggle.Status());
}

TEST_F(SettingsScreenTest, ASwitchSwappedWhileHiddenShowsItsNewEndAndASameValueRaisesNothing) {
  Open();
  UiToggle& toggle = *Screen()._invertedAimToggle;
  auto& handle = toggle.handle->GetComponent<platform::ui::RectTransform>()->anchoredPosition;
  const float off = handle.x;
  manager->HideAllScreens();
  Frame();
  // Swapped while the screen is hidden, the handle has to stand at its new end at once, since the
  // check follows without a frame in between.
  toggle.SwapValue();
  EXPECT_FLOAT_EQ(handle.x, -off) << "no animation while hidden";

  int events = 0;
  // Subscribed after the swap, so the counter starts with the toggle already true and Init(true)
  // is a change to the same value.
  toggle.OnValueChangedEvent.Subscribe([&events](bool) { ++events; });
  toggle.Init(true);
  EXPECT_EQ(events, 0);
}

TEST_F(SettingsScreenTest, OutsideLinksAreEscapedMailsAndConfiguredPages) {
  // The space in the id shows that the mail subject is escaped: it must come out as %20, next to
  // %3A for the colon and %2C for the comma.
  PlayFabLogin::PlayfabId = "AB 12";
  Open();
  for (const char* button :
       {"BugReportButton", "SendRatingMailButton", "OpenPrivacyPolicyButton", "OpenDiscordButton"}) {
    // The tap's result also tells why it failed and which object it hit, so a covered button can
    // be recognised from the failure message.
    auto tap = player.Tap(CONTENT + std::string(button));
    ASSERT_TRUE(tap) << button << ": " << tap.reason << " " << (tap.hit ? tap.hit->Name() : "");
  }
  EXPECT_EQ(device.GetApplication().OpenedUrls(),
            (std::vector<std::string>{
                "mailto:support@vantrel.example?subject=Anonymous%20ID%2C%20for%20debug%20purposes%3A%20AB%2012&body=",
                "mailto:contact@vantrel.example?subject=Contact&body=",
                "https://vantrel.example/privacy",
                "https://discord.example/invite/vantrel",
            }));
  std::vector<std::string> names;
  for (const auto& event : analytics->settings) names.push_back(std::get<0>(event));
  EXPECT_EQ(names, (std::vector<std::string>{"Bug", "Rate", "PrivacyPolicy", "Discord"}));
}

}  // namespace
