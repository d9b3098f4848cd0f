/*
 * Checks the widgets one by one: button, toggle, slider, layout groups, scroll view, image and
 * canvas group. Each test builds a small tree with the fixture, acts on it through pointer events
 * or direct calls, and compares values, listener calls or screen rectangles. Listeners write into
 * local variables declared in the test, which makes both the number and the order of notifications
 * visible. Layout results are read after a rebuild or a frame, since changing a child does not by
 * itself stand for a new layout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

TEST(ButtonTest, RemovingAllListenersKeepsTheSceneWiring) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  int clicks = 0;
  auto button = fixture.MakeButton("Button", canvas, 0, 0, 100, 100, &clicks);
  std::vector<std::string> order;
  // A persistent listener stands for wiring made in the scene, and RemoveAllListeners leaves it in
  // place, unlike those added with AddListener.
  button->onClick.AddPersistentListener([&] { order.push_back("scene"); });
  auto token = button->onClick.AddListener([&] { order.push_back("code"); });
  button->Press();
  EXPECT_THAT(order, ElementsAre("scene", "code"));

  // The token removes that one listener; the next call then clears the rest, among them the click
  // counter from MakeButton.
  button->onClick.RemoveListener(token);
  button->onClick.RemoveAllListeners();
  order.clear();
  button->Press();
  EXPECT_THAT(order, ElementsAre("scene"));
  // The count comes from the first press alone.
  EXPECT_EQ(clicks, 1) << "the fixture's own listener was removed with the others";

  button->GetSceneObject().SetActive(false);
  button->Press();
  EXPECT_THAT(order, ElementsAre("scene")) << "an inactive button does not run its listeners";
}

TEST(ToggleTest, ClickFlipsAndTellsOnlyOnChange) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto toggle = fixture.MakeRect("Toggle", canvas, 0, 0, 100, 100)->AddComponent<ui::Toggle>();
  std::vector<bool> values;
  toggle->onValueChanged.AddListener([&](bool on) { values.push_back(on); });
  // The toggle starts off, so this tap turns it on and is heard. Setting it to on again changes
  // nothing, and the quiet reset to off is not heard, so the second tap is the second true in the
  // list.
  fixture.Events().Tap({10, 10});
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  fixture.Events().Tap({10, 10});
  EXPECT_THAT(values, ElementsAre(true, true));
  EXPECT_TRUE(toggle->IsOn());
}

TEST(SliderTest, PressAndDragSetTheValueAcrossItsRectangle) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto slider = fixture.MakeRect("Slider", canvas, 100, 0, 400, 50)->AddComponent<ui::Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  // The slider spans x 100..500, so 200 is a quarter of the way and a quarter of 0..10 is 2.5.
  fixture.Events().PointerDown({200, 10});
  EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
  // The pointer is now far outside the slider, which still follows it because the press began
  // there.
  fixture.Events().PointerMove({900, 10});
  EXPECT_FLOAT_EQ(slider->Value(), 10) << "clamped at the maximum";
  fixture.Events().PointerUp({900, 10});

  slider->wholeNumbers = true;
  // In whole-number mode 3.4 is stored as 3.
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->Value(), 3);
}

TEST(LayoutGroupTest, VerticalGroupStacksChildrenFromTheirSizes) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto list = fixture.MakeRect("List", canvas, 0, 1000, 500, 1000, false);
  auto group = list->AddComponent<ui::VerticalLayoutGroup>();
  group->padding.top = 10;
  group->padding.left = 5;
  group->spacing = 20;
  auto a = fixture.MakeRect("A", list, 0, 0, 100, 50);
  // The odd height of 999 would be plain to see in the position of B if the inactive child were
  // counted.
  auto hidden = fixture.MakeRect("Hidden", list, 0, 0, 100, 999);
  hidden->SetActive(false);
  auto b = fixture.MakeRect("B", list, 0, 0, 100, 80);
  // The rebuild starts at the canvas and has to reach the group on the list below it.
  ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*canvas->GetComponent<ui::RectTransform>());
  // The list spans y 1000..2000; children go down from its top edge.
  EXPECT_FLOAT_EQ(a->GetComponent<ui::RectTransform>()->ScreenRectangle().y, 2000 - 10 - 50);
  // The hidden child takes up neither its height nor a spacing: A is at 1940 and B at 1940 - 20 -
  // 80 = 1840.
  EXPECT_FLOAT_EQ(b->GetComponent<ui::RectTransform>()->ScreenRectangle().y, 2000 - 10 - 50 - 20 - 80);
  EXPECT_FLOAT_EQ(b->GetComponent<ui::RectTransform>()->ScreenRectangle().x, 5);

  hidden->SetActive(true);
  // No rebuild is asked for here. The frame does it, and B drops to 821 to make room for the shown
  // child and one more spacing.
  fixture.Frame();
  EXPECT_FLOAT_EQ(b->GetComponent<ui::RectTransform>()->ScreenRectangle().y, 2000 - 10 - 50 - 20 - 999 - 20 - 80)
      << "layout follows the children after each frame";
}

TEST(LayoutGroupTest, HorizontalGroupRowsChildrenWithSpacing) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto bar = fixture.MakeRect("Bar", canvas, 0, 0, 1000, 100, false);
  auto group = bar->AddComponent<ui::HorizontalLayoutGroup>();
  group->spacing = 10;
  std::vector<Ref<SceneObject>> hearts;
  for (int i = 0; i < 3; ++i) hearts.push_back(fixture.MakeRect("Heart", bar, 0, 0, 40, 40));
  group->Rebuild();
  // Three hearts 40 wide with gaps of 10 start at 0, 50 and 100.
  EXPECT_FLOAT_EQ(hearts[2]->GetComponent<ui::RectTransform>()->ScreenRectangle().x, 100);
  // The row hangs from the top of the 100-high bar: 100 - 40 = 60.
  EXPECT_FLOAT_EQ(hearts[2]->GetComponent<ui::RectTransform>()->ScreenRectangle().y, 60);
}

TEST(ScrollRectTest, NormalisedPositionMapsTheContentIntoTheViewport) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto view = fixture.MakeRect("View", canvas, 0, 0, 500, 500);
  auto scroll = view->AddComponent<ui::ScrollRect>();
  auto content = fixture.MakeRect("Content", view, 0, 0, 500, 1500, false);
  scroll->content = content->GetComponent<ui::RectTransform>();
  std::vector<float> heard;
  scroll->onValueChanged.AddListener([&](Vector2 position) { heard.push_back(position.y); });

  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0) << "content bottom at the viewport's bottom";
  scroll->SetVerticalNormalizedPosition(1);
  // The content is 1000 taller than the viewport, so at position 1 it lies 1000 lower and its top
  // edge meets the viewport's top at 500.
  EXPECT_FLOAT_EQ(content->GetComponent<ui::RectTransform>()->ScreenRectangle().y, -1000);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
  // Setting the position notifies once per change, and reading it adds nothing.
  EXPECT_THAT(heard, ElementsAre(1.0f, 0.5f));
}

TEST(ImageTest, UnknownSpriteIsLoggedOnceAndKeepsTheShownOne) {
  UiFixture fixture;
  render::SpriteLibrary::Current().Register("Heart");
  auto image = SceneObject::Create("Image")->AddComponent<ui::Image>();
  image->SetSprite("Heart");
  image->SetSprite("Missing");
  // Asking for the same unknown name again adds no second warning, and "Heart" stays.
  image->SetSprite("Missing");
  EXPECT_EQ(image->SpriteName(), "Heart");
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 1);
  // The fill amount is held to at most 1.
  image->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 1);
}

TEST(CanvasGroupTest, AlphaIsClampedAndMultipliesDownTheTree) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto outer = canvas->AddComponent<ui::CanvasGroup>();
  outer->SetAlpha(1.2f);
  EXPECT_FLOAT_EQ(outer->Alpha(), 1);
  outer->SetAlpha(0.5f);
  auto panel = fixture.MakeRect("Panel", canvas, 0, 0, 10, 10);
  panel->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
  // The image has no alpha set of its own, so the two groups give 0.5 × 0.5 = 0.25.
  EXPECT_FLOAT_EQ(panel->GetComponent<ui::Image>()->EffectiveAlpha(), 0.25f);
  // A value just below zero must hide the image, even though the inner group is still at 0.5.
  outer->SetAlpha(-0.01f);
  EXPECT_FALSE(panel->GetComponent<ui::Image>()->IsShown());
}

}  // namespace
}  // namespace platform::testing
