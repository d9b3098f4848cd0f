/*
 * Checks how rectangles are fitted to the screen's safe area, with screen size, orientation and
 * safe area set by hand. One component moves its own rectangle's anchors; the other shifts chosen
 * objects into the safe area and returns them to their parents. Screen values are changed first
 * and a frame is stepped after, since that is when the components react.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "run/SafeArea.h"
#include "run/SelectiveSafeArea.h"

namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::render::Screen;
using platform::render::ScreenOrientation;
using platform::ui::RectTransform;

class SafeAreaTest : public ::testing::Test {
 protected:
  // The fixture member is built before this body runs, so the device already exists when the
  // screen is set. The safe area leaves 100 of 2000 free at the bottom and at the top, hence
  // anchors of 0.05 and 0.95.
  SafeAreaTest() {
    Screen::SetSize(1000, 2000);
    Screen::SetSafeArea({0, 100, 1000, 1800});
  }

  // A rectangle filling its parent (the screen when it has none).
  static platform::Ref<RectTransform> Filling(const char* name, const platform::Ref<SceneObject>& parent = {}) {
    auto rect = SceneObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->StretchToParent();
    return rect;
  }

  // Sets all three values with no frame between them, so the components see a turn as one finished
  // change.
  static void Turn(ScreenOrientation orientation, int width, int height, platform::render::ScreenRect safe) {
    Screen::SetOrientation(orientation);
    Screen::SetSize(width, height);
    Screen::SetSafeArea(safe);
  }

  platform::testing::DeviceFixture fixture;
};

TEST_F(SafeAreaTest, AnchorsOnTheSafeAreaOnceKnownThenAtOrientationChangesOnly) {
  auto rect = Filling("Hud");
  auto safe = rect->GetSceneObject().AddComponent<SafeArea>();
  fixture.Frame();
  EXPECT_EQ(rect->anchorMin, (Vector2{0, 0.05f}));
  EXPECT_EQ(rect->anchorMax, (Vector2{1, 0.95f}));

  Screen::SetSafeArea({0, 0, 1000, 1900});
  fixture.Frame();
  EXPECT_EQ(rect->anchorMax, (Vector2{1, 0.95f})) << "a change of the safe area alone is not watched";

  // The insets are now on the sides: 100 / 2000 = 0.05 and 1900 / 2000 = 0.95 on x, with y filled.
  Turn(ScreenOrientation::LandscapeLeft, 2000, 1000, {100, 0, 1800, 1000});
  fixture.Frame();
  EXPECT_EQ(rect->anchorMin, (Vector2{0.05f, 0}));
  EXPECT_EQ(rect->anchorMax, (Vector2{0.95f, 1}));

  safe->SetSafeScalerActive(false);
  Turn(ScreenOrientation::Portrait, 1000, 2000, {0, 200, 1000, 1600});
  fixture.Frame();
  EXPECT_EQ(rect->anchorMin, (Vector2{0.05f, 0})) << "inactive";
  // No frame follows, so activation must apply the area by itself: 200 / 2000 = 0.1.
  safe->SetSafeScalerActive(true);
  EXPECT_EQ(rect->anchorMin, (Vector2{0, 0.1f})) << "at once when made active again";
}

TEST_F(SafeAreaTest, ASelectiveSafeAreaCarriesItsObjectsAndPutsThemBackSkippingAMissingOne) {
  Screen::SetSafeArea({0, 0, 1000, 1800});
  auto canvas = Filling("Canvas");
  auto panelA = Filling("PanelA", canvas->GetSceneObjectRef());
  auto panelB = Filling("PanelB", canvas->GetSceneObjectRef());
  const auto topButton = [](const char* name, const platform::Ref<RectTransform>& panel) {
    auto rect = SceneObject::Create(name, panel->GetSceneObjectRef())->AddComponent<RectTransform>();
    // Anchored to the middle of the panel's top edge: 100 high with its centre 50 below, the
    // button's top touches 2000.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->sizeDelta = {100, 100};
    rect->anchoredPosition = {0, -50};
    return rect;
  };
  auto buttonA = topButton("ButtonA", panelA);
  auto buttonB = topButton("ButtonB", panelB);
  ASSERT_EQ(buttonA->ScreenRectangle().Max().y, 2000);

  auto area = Filling("SafeArea", canvas->GetSceneObjectRef());
  // Kept inactive until the list is filled, so the component does not come alive with an empty
  // one.
  area->GetSceneObject().SetActive(false);
  auto selective = area->GetSceneObject().AddComponent<SelectiveSafeArea>();
  // The empty entry sits between the two buttons, so stopping at it would leave ButtonB unmoved.
  selective->affectedGameObjects = {buttonA->GetSceneObjectRef(), {}, buttonB->GetSceneObjectRef()};
  area->GetSceneObject().SetActive(true);
  fixture.Frame();

  for (const auto& [button, panel] : {std::pair{buttonA, panelA}, std::pair{buttonB, panelB}}) {
    SCOPED_TRACE(button->Name());
    EXPECT_EQ(button->GetSceneObject().Parent(), &panel->GetSceneObject()) << "back in its own hierarchy";
    EXPECT_NEAR(button->ScreenRectangle().Max().y, 1800, 1e-3) << "below the notch";
    EXPECT_NEAR(button->ScreenRectangle().height, 100, 1e-3);
    EXPECT_NEAR(button->ScreenRectangle().Center().x, 500, 1e-3);
  }

  // The buttons start from their moved place at 1800 and must land at 1700, so a second pass
  // follows the new area.
  Turn(ScreenOrientation::PortraitUpsideDown, 1000, 2000, {0, 0, 1000, 1700});
  fixture.Frame();
  EXPECT_EQ(buttonB->GetSceneObject().Parent(), &panelB->GetSceneObject()) << "the parents recorded once still serve";
  EXPECT_NEAR(buttonB->ScreenRectangle().Max().y, 1700, 1e-3);
}

}  // namespace
