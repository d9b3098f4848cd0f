/*
 * Exercises three separate HUD pieces: hearts that picture a health value, a button that can be
 * held, and a death screen that fades in. The heart tests go through HeartsFixture, whose Shown
 * writes the health, refreshes the hearts by hand and returns the sprite names from first to last.
 * The other two build their object on a bare device, and the fade is sampled frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/PlayersManager.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/ui/CanvasGroup.h"
#include "run/earlierhud/FadingDeathCanvas.h"
#include "run/earlierhud/HeartsManager.h"
#include "run/earlierhud/HoldableButton.h"
#include "scenes/UiBuild.h"

namespace {

using platform::Ref;
using platform::SceneObject;

// The order goes from no points to four, so the index of a picture equals the number of points
// filled in its heart.
std::vector<platform::render::SpritePtr> Pictures(const std::string& who) {
  std::vector<platform::render::SpritePtr> pictures;
  for (const char* fill : {"Empty", "Quarter", "Half", "ThreeQuarters", "Full"})
    pictures.push_back(UiBuild::Sprite(who + "_" + fill));
  return pictures;
}

// Three hearts showing the health variable, in the pictures of the local player's colour.
struct HeartsFixture {
  // The colour is set before the manager is added and before the first frame, and the colour test
  // builds a new fixture for each colour. Both picture sets are filled, so a wrong choice shows up
  // as the other name.
  explicit HeartsFixture(PlayerColor color) {
    PlayersManager::Instance().SetLocalPlayerColor(color);
    auto object = SceneObject::Create("Hearts");
    manager = object->AddComponent<HeartsManager>();
    manager->aliceHearts = Pictures("Alice");
    manager->bobHearts = Pictures("Bob");
    manager->playerCurrentHealth = &health;
    for (int i = 0; i < 3; ++i) manager->hearts.push_back(object->AddComponent<platform::ui::Image>());
    device.Frame();
  }
  std::vector<std::string> Shown(int value) {
    health.SetValue(value);
    manager->UpdateHeartsContent();
    std::vector<std::string> shown;
    for (const auto& heart : manager->hearts) shown.push_back(heart->SpriteName());
    return shown;
  }

  platform::testing::DeviceFixture device;
  platform::gameevents::IntVariable health{"PlayerCurrentHealth"};
  Ref<HeartsManager> manager;
};

// Points fill from the first heart: 7 gives 4 + 3 + 0 and 9 gives 4 + 4 + 1, while −3 looks the
// same as 0. The rows share a fixture and rise and fall, so hearts must also empty again.
TEST(EarlierHudPiecesTest, EachHeartShowsTheQuarterOfItsFourPointsThatTheHealthFills) {
  const struct {
    int health;
    std::vector<std::string> shown;
  } rows[] = {
      {7, {"Alice_Full", "Alice_ThreeQuarters", "Alice_Empty"}}, {0, {"Alice_Empty", "Alice_Empty", "Alice_Empty"}},
      {1, {"Alice_Quarter", "Alice_Empty", "Alice_Empty"}},      {6, {"Alice_Full", "Alice_Half", "Alice_Empty"}},
      {9, {"Alice_Full", "Alice_Full", "Alice_Quarter"}},        {12, {"Alice_Full", "Alice_Full", "Alice_Full"}},
      {-3, {"Alice_Empty", "Alice_Empty", "Alice_Empty"}},
  };
  HeartsFixture fixture(PlayerColor::Blue);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.health);
    EXPECT_EQ(fixture.Shown(row.health), row.shown);
  }
}

// Three hearts hold 3 × 4 = 12 points. The 5 shown first (4 + 1 + 0) is still there after 13, so
// the value is ignored rather than cut to 12.
TEST(EarlierHudPiecesTest, AHealthAbove12LeavesTheHeartsAsTheyAre) {
  HeartsFixture fixture(PlayerColor::Blue);
  fixture.Shown(5);
  EXPECT_EQ(fixture.Shown(13), (std::vector<std::string>{"Alice_Full", "Alice_Quarter", "Alice_Empty"}));
}

TEST(EarlierHudPiecesTest, APinkPlayerSeesBobsHeartsAndAnyOtherAlices) {
  for (const auto& [color, picture] : {std::pair{PlayerColor::Pink, "Bob_Full"},
                                       {PlayerColor::Blue, "Alice_Full"},
                                       {PlayerColor::Undefined, "Alice_Full"}}) {
    SCOPED_TRACE(platform::EnumToString(color));
    HeartsFixture fixture(color);
    EXPECT_EQ(fixture.Shown(12).front(), picture);
  }
}

TEST(EarlierHudPiecesTest, AHoldableButtonDisabledIgnoresPressesButStillReportsReleases) {
  platform::testing::DeviceFixture device;
  auto button = SceneObject::Create("Hold")->AddComponent<HoldableButton>();
  std::vector<std::string> journal;
  button->onPress.AddListener([&] { journal.push_back("press"); });
  button->onRelease.AddListener([&] { journal.push_back("release"); });
  platform::ui::PointerEventData pointer;
  button->OnPointerDown(pointer);
  // The press made before this still gets its release, and so does the ignored one after it, hence
  // two releases in a row.
  button->SetEnabled(false);
  button->OnPointerUp(pointer);
  button->OnPointerDown(pointer);
  button->OnPointerUp(pointer);
  button->SetEnabled(true);
  button->OnPointerDown(pointer);
  EXPECT_EQ(journal, (std::vector<std::string>{"press", "release", "release", "press"}));
  EXPECT_TRUE(button->Enabled());
}

TEST(EarlierHudPiecesTest, TheDeathCanvasFadesInOnUnscaledTimeEachTimeItIsShown) {
  platform::testing::DeviceFixture device;
  auto object = SceneObject::Create("DeathCanvas");
  // Kept inactive until the duration is set and the time scale is 0, so the fade starts with both
  // in place.
  object->SetActive(false);
  auto canvas = object->AddComponent<FadingDeathCanvas>();
  canvas->deathTimersData.deathScreensCanvasFadeInDuration = 1;
  device.device.GetTime().SetTimeScale(0);
  object->SetActive(true);
  auto group = object->GetComponent<platform::ui::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  // Each frame shows the time counted before it: 0, then 0.5, then the end.
  device.Frame(0.5);
  device.Frame(0.5);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  device.Frame(0.5);
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  object->SetActive(false);
  // With the fade switched off, showing the canvas again must leave the alpha alone, so the 0.25
  // survives the frame.
  canvas->SetFadeIn(false);
  group->SetAlpha(0.25f);
  object->SetActive(true);
  device.Frame(0.5);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.25f);
}

}  // namespace
