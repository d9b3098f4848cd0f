#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/sim/DuoHarness.h"
#include "platform/sim/ScriptedPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::sim {
namespace {

using ::testing::ElementsAre;

// Clicks of the menu's play button, per device.
struct Clicks : Component {
  int count = 0;
};

Ref<SceneObject> Rect(const std::string& name, const Ref<SceneObject>& parent, float x, float y, float w, float h) {
  auto object = SceneObject::Create(name, parent);
  auto rect = object->AddComponent<ui::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->anchoredPosition = {x, y};
  rect->sizeDelta = {w, h};
  return object;
}

Ref<ui::Text> Label(const Ref<SceneObject>& parent, const std::string& text) {
  auto object = Rect("Label", parent, 0, 0, 10, 10);
  auto label = object->AddComponent<ui::Text>();
  label->raycastTarget = false;
  label->SetText(text);
  return label;
}

// A menu with a play button, a code field and a popup that can cover everything.
void BuildMenu(Scene&) {
  render::SpriteLibrary::Current().Register("PlayNormal");
  auto canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<ui::RectTransform>();
  canvas->AddComponent<ui::Canvas>();
  auto screens = Rect("Screens", canvas, 0, 0, 1080, 1920);
  auto menu = Rect("Menu", screens, 0, 0, 1080, 1920);
  auto play = Rect("Play", menu, 100, 100, 300, 100);
  play->AddComponent<ui::Image>()->SetSprite("PlayNormal");
  auto button = play->AddComponent<ui::Button>();
  auto clicks = canvas->AddComponent<Clicks>();
  button->onClick.AddListener([clicks] { ++clicks->count; });
  Label(play, "<style=Normal>PLAY</style>");
  auto code = Rect("Code", menu, 100, 400, 600, 100);
  code->AddComponent<ui::Image>();
  auto field = code->AddComponent<ui::InputField>();
  field->characterLimit = 6;
  field->textComponent = Label(code, "");
  auto popup = Rect("Popup", screens, 0, 0, 1080, 1920);
  popup->AddComponent<ui::Image>();
  Label(popup, "Are you sure?");
  popup->SetActive(false);
}

class ScriptedPlayerTest : public ::testing::Test {
 protected:
  ScriptedPlayerTest()
      : harness(HarnessConfig{.install = [](Device& d) { d.GetEngine().RegisterScene("Menu", BuildMenu); },
                              .startScene = "Menu"}),
        a(harness.GetDevice(0)),
        b(harness.GetDevice(1)) {}

  int ClicksOn(int device) {
    int count = 0;
    harness.On(device, [&](Device& d) { count = d.GetEngine().Find("Canvas")->GetComponent<Clicks>()->count; });
    return count;
  }
  void SetPopup(int device, bool shown) {
    harness.On(device, [&](Device& d) { d.GetEngine().Find("Canvas")->FindChild("Screens/Popup")->SetActive(shown); });
  }

  DuoHarness harness;
  ScriptedPlayer a;
  ScriptedPlayer b;
};

TEST_F(ScriptedPlayerTest, TapsAButtonByItsPathOnOneDeviceOnly) {
  TapResult tap = a.Tap("Canvas/Screens/Menu/Play");
  EXPECT_TRUE(tap.reached);
  EXPECT_EQ(tap.hit->Name(), "Play") << "the label inside takes no pointers";
  EXPECT_EQ(ClicksOn(0), 1);
  EXPECT_EQ(ClicksOn(1), 0);
}

TEST_F(ScriptedPlayerTest, ATapUnderAPopupLandsOnThePopup) {
  SetPopup(0, true);
  TapResult tap = a.Tap("Canvas/Screens/Menu/Play");
  EXPECT_TRUE(tap.found);
  EXPECT_FALSE(tap.reached);
  EXPECT_EQ(tap.hit->Name(), "Popup");
  EXPECT_THAT(tap.reason, ::testing::HasSubstr("Popup"));
  EXPECT_EQ(ClicksOn(0), 0);
  EXPECT_TRUE(a.IsInteractable("Canvas/Screens/Menu/Play")) << "covered, not locked";
  harness.On(0, [](Device& d) {
    d.GetEngine().Find("Canvas/Screens/Menu/Play")->GetComponent<ui::Button>()->SetInteractable(false);
  });
  EXPECT_FALSE(a.IsInteractable("Canvas/Screens/Menu/Play"));

  TapResult missing = a.Tap("Canvas/Nowhere");
  EXPECT_FALSE(missing.found);
}

TEST_F(ScriptedPlayerTest, ReadsWhatTheScreenShows) {
  EXPECT_THAT(a.VisibleTexts(), ElementsAre("PLAY"));
  EXPECT_THAT(a.VisibleChildren("Canvas/Screens"), ElementsAre("Menu"));
  EXPECT_EQ(a.SpriteOf("Canvas/Screens/Menu/Play"), "PlayNormal");
  EXPECT_EQ(a.TextOf("Canvas/Screens/Menu/Play"), "PLAY");

  SetPopup(0, true);
  EXPECT_THAT(a.VisibleChildren("Canvas/Screens"), ElementsAre("Menu", "Popup"));
  EXPECT_THAT(a.VisibleTexts(), ElementsAre("PLAY", "Are you sure?"));
  EXPECT_THAT(a.VisibleTexts("Canvas/Screens/Popup"), ElementsAre("Are you sure?"));
  harness.On(
      0, [](Device& d) { d.GetEngine().Find("Canvas/Screens/Menu")->AddComponent<ui::CanvasGroup>()->SetAlpha(0); });
  EXPECT_FALSE(a.IsVisible("Canvas/Screens/Menu"));
  EXPECT_THAT(b.VisibleTexts(), ElementsAre("PLAY"));
}

TEST_F(ScriptedPlayerTest, TypesIntoAFieldThroughItsFilters) {
  EXPECT_TRUE(a.TypeInto("Canvas/Screens/Menu/Code", "ABCDEFGH"));
  EXPECT_EQ(a.TextOf("Canvas/Screens/Menu/Code"), "ABCDEF");
  SetPopup(0, true);
  EXPECT_FALSE(a.TypeInto("Canvas/Screens/Menu/Code", "x")) << "the popup covers the field";
}

TEST_F(ScriptedPlayerTest, TiltsAndTouchesReachTheInputLayerOfItsDevice) {
  a.Tilt({0.5f, -0.8f, 0});
  harness.On(0, [](Device&) { EXPECT_FLOAT_EQ(input::Input::Gyro().gravity.x, 0.5f); });
  harness.On(1, [](Device&) { EXPECT_FLOAT_EQ(input::Input::Gyro().gravity.x, 0); });

  a.DragBetween({0, 0}, {100, 0}, 4);
  harness.On(0, [](Device&) {
    EXPECT_TRUE(input::Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(input::Input::MousePosition().x, 100);
  });
  harness.Step();
  harness.On(0, [](Device&) { EXPECT_EQ(input::Input::TouchCount(), 0); });
}

TEST_F(ScriptedPlayerTest, TapsAWorldObjectWhereTheMainCameraSeesIt) {
  harness.On(0, [](Device&) {
    auto camera = SceneObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<render::Camera>();
    auto portrait = SceneObject::Create("Portrait");
    portrait->GetTransform().SetPosition({3, 2, 20});
    portrait->AddComponent<physics::BoxCollider>();
  });
  SetPopup(0, false);
  harness.On(0, [](Device& d) { d.GetEngine().Find("Canvas")->SetActive(false); });
  TapResult tap = a.Tap("Portrait");
  EXPECT_TRUE(tap.reached);
  EXPECT_GT(tap.position.x, 540);
  EXPECT_GT(tap.position.y, 960);
}

TEST_F(ScriptedPlayerTest, HearsOnlyWhatItsOwnDevicePlayedOnceTheBanksLoaded) {
  harness.On(0, [](Device&) {
    audio::AudioSystem::Current().PlayOneShot(audio::EventReference{"event:/UI/ClickUI"}, {});
    audio::AudioSystem::Current().LoadAllBanksNow();
    audio::AudioSystem::Current().PlayOneShot(audio::EventReference{"event:/UI/GameStarts"}, {});
  });
  harness.StepFrames(2);
  EXPECT_THAT(a.SoundsPlayed(), ElementsAre("event:/UI/GameStarts"));
  EXPECT_TRUE(b.SoundsPlayed().empty());
}

}  // namespace
}  // namespace platform::sim
