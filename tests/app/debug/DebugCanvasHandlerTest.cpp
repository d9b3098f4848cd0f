/*
 * Tests the hidden debug menu and the small boss read-out panel. The menu opens on a secret
 * gesture, an exact number of presses in one corner followed by an exact number in the other,
 * which the tests play through simulated touches and frames. Once open, it passes button presses
 * and toggle changes on as events and writes version and speed into texts. The formatted speed
 * follows the current culture.
 */
#include <gtest/gtest.h>

#include "app/debug/BossDebug.h"
#include "app/debug/DebugCanvasHandler.h"
#include "platform/input/Input.h"
#include "platform/localisation/Culture.h"
#include "platform/ui/UiTestSupport.h"
#include "scenes/AppServices.h"

namespace {

using platform::input::Input;

// On the 1000 × 2000 test screen the zones are the 160-pixel squares of the two top corners.
constexpr platform::Vector2 ZONE1{80, 1920};
constexpr platform::Vector2 ZONE2{920, 1920};
constexpr platform::Vector2 ELSEWHERE{500, 1000};

class DebugCanvasHandlerTest : public ::testing::Test {
 protected:
  DebugCanvasHandlerTest() {
    AppServicesConfig config;
    // The two amounts differ, so a gesture that mixed up the corners could not pass by chance.
    config.secretTouchAmountForFirstZone = 3;
    config.secretTouchAmountForSecondZone = 2;
    menu = BuildDebugCanvas(platform::SceneObject::Create("AppRoot"), config);
    fixture.Frame();
  }
  // Press and release get a frame each: the menu counts at most one press per frame, so taps
  // squeezed into the same frame would be lost.
  void Tap(platform::Vector2 where) {
    Input::HostTouchDown(0, where);
    fixture.Frame();
    Input::HostTouchUp(0, where);
    fixture.Frame();
  }
  // '1' and '2' tap a zone, 'x' taps elsewhere.
  void TapSequence(const std::string& taps) {
    for (char tap : taps) Tap(tap == '1' ? ZONE1 : tap == '2' ? ZONE2 : ELSEWHERE);
  }
  bool Shown() const { return menu->_content->ActiveSelf(); }

  platform::testing::UiFixture fixture;
  platform::Ref<DebugCanvasHandler> menu;
};

struct GestureCase {
  const char* name;
  const char* taps;
  bool opens;
};

class SecretGestureTest : public DebugCanvasHandlerTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(SecretGestureTest, OpensOnlyOnTheExactSequence) {
  EXPECT_FALSE(Shown());
  TapSequence(GetParam().taps);
  EXPECT_EQ(Shown(), GetParam().opens);
}

// With amounts 3 and 2, 11122 opens the menu, while a press too many, too few or elsewhere spoils
// the attempt. In SpoiledThenRight the opening 11112 fails on its fourth press, and the remaining
// 11122 must then count from zero.
INSTANTIATE_TEST_SUITE_P(Cases, SecretGestureTest,
                         ::testing::Values(GestureCase{"ThreeThenTwo", "11122", true},
                                           GestureCase{"OneTooManyInTheFirstZone", "111122", false},
                                           GestureCase{"TooFewInTheFirstZone", "1122", false},
                                           GestureCase{"PressElsewhereInBetween", "111x22", false},
                                           GestureCase{"PressElsewhereBeforeTheLast", "1112x2", false},
                                           GestureCase{"SpoiledThenRight", "1111211122", true},
                                           GestureCase{"SecondZoneOnly", "22", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DebugCanvasHandlerTest, CountsOnePressPerFrameAndResetsAfterOpening) {
  Input::HostTouchDown(0, ZONE1);
  Input::HostTouchDown(1, ZONE1);
  fixture.Frame();
  // Two fingers landing in the same frame add one press, not two.
  EXPECT_EQ(menu->SecretTouch1(), 1);
  Input::HostTouchUp(0, ZONE1);
  Input::HostTouchUp(1, ZONE1);
  fixture.Frame();
  // Continues from the press already counted: 1 + 2 makes the three for the first zone, then two
  // for the second.
  TapSequence("1122");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(menu->SecretTouch1(), 0);
  EXPECT_EQ(menu->SecretTouch2(), 0);
  // Opening cleared both counters, so closing the menu leaves no partly played gesture behind.
  menu->_closeButton->Press();
  EXPECT_FALSE(Shown());
}

TEST_F(DebugCanvasHandlerTest, RelaysButtonsAndToggles) {
  menu->Show();
  int shares = 0, drops = 0;
  std::vector<bool> noEnemies;
  menu->OnShareLogsButtonClickedEvent.Subscribe([&] { ++shares; });
  menu->OnSimulateRoomDisconnectionClickedEvent.Subscribe([&] { ++drops; });
  menu->OnNoEnemiesToggleEvent.Subscribe([&](bool on) { noEnemies.push_back(on); });
  menu->_shareLogsButton->Press();
  menu->_simulateRoomDisconnectionButton->Press();
  menu->_noEnemiesToggle->SetIsOn(true);
  menu->_noEnemiesToggle->SetIsOn(false);
  menu->_noDeathToggle->SetIsOn(true);
  EXPECT_EQ(shares, 1);
  EXPECT_EQ(drops, 1);
  // The event carries the new state, on then off. Switching the no-death toggle adds nothing here,
  // so the toggles do not share an event.
  EXPECT_EQ(noEnemies, (std::vector<bool>{true, false}));
  EXPECT_FALSE(menu->NoEnemiesToggleValue());
  EXPECT_TRUE(menu->NoDeathToggleValue());
  EXPECT_FALSE(menu->NoDamageToggleValue());
}

TEST_F(DebugCanvasHandlerTest, ReadOutsFollowTheirFormats) {
  menu->UpdateVersionNumberText("1.4.2", 37);
  EXPECT_EQ(menu->_versionNumberText->GetText(), "v1.4.2 - 37");
  menu->UpdateCurrentSpeedText(12.3456f);
  EXPECT_EQ(menu->_currentSpeedText->GetText(), "Speed: 12.35");
  platform::Culture::SetCurrent(platform::Culture{"fr-FR", ','});
  // The separator is looked up at each update, so the same number changes from 12.35 to 12,35
  // without rebuilding the menu.
  menu->UpdateCurrentSpeedText(12.3456f);
  EXPECT_EQ(menu->_currentSpeedText->GetText(), "Speed: 12,35");
}

TEST(BossDebugTest, ShowsTheDepthOfEachPosition) {
  platform::testing::DeviceFixture fixture;
  auto object = platform::SceneObject::Create("BossDebug");
  auto panel = object->AddComponent<BossDebug>();
  panel->bossZ = object->AddComponent<platform::ui::Text>();
  panel->bossSpeed = platform::SceneObject::Create("Speed", object)->AddComponent<platform::ui::Text>();
  panel->SetBossZ({1, 2, -3.5f});
  panel->SetBossSpeed(12);
  // The panel shows the third coordinate of the position, -3.5 here, and ignores the other two.
  EXPECT_EQ(panel->bossZ->GetText(), "BossZ: -3.5");
  EXPECT_EQ(panel->bossSpeed->GetText(), "BossSpeed: 12");
  EXPECT_TRUE(BossDebug::Instance() == panel);
  panel->SetDriverZ({0, 0, 1});  // no text set: nothing to show
}

}  // namespace
