/*
 * Sends simulated pointer calls through the event system and checks which object answers. A
 * position is resolved to the topmost hit across canvases, siblings, canvas groups and masks, with
 * colliders behind the UI coming last; the event then climbs from the hit object to the nearest
 * parent that handles it. Tests count button clicks or let a PointerRecorder write labelled events
 * into the shared journal, whose order is compared. Tap checks whole clicks, while PointerDown,
 * PointerMove and PointerUp show the stages between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class EventSystemTest : public ::testing::Test {
 protected:
  Ref<PointerRecorder> Record(const Ref<SceneObject>& object, const std::string& label) {
    auto recorder = object->AddComponent<PointerRecorder>();
    recorder->journal = &journal;
    recorder->label = label;
    return recorder;
  }

  // Declared before the fixture and therefore destroyed after it, so the bare pointers held by
  // recorders stay valid while the fixture is torn down.
  std::vector<std::string> journal;
  UiFixture fixture;
};

TEST_F(EventSystemTest, TopMostElementTakesTheTap) {
  // Canvas order first, then hierarchy order with later siblings on top.
  auto low = fixture.MakeCanvas("Low", 0);
  auto high = fixture.MakeCanvas("High", 5);
  auto later = fixture.MakeCanvas("Later", 0);
  int lowClicks = 0, highClicks = 0, laterClicks = 0, firstSibling = 0, secondSibling = 0;
  fixture.MakeButton("A", low, 0, 0, 500, 500, &lowClicks);
  fixture.MakeButton("B", later, 0, 0, 500, 500, &laterClicks);
  fixture.MakeButton("C", high, 0, 0, 100, 100, &highClicks);
  fixture.MakeButton("First", low, 600, 0, 100, 100, &firstSibling);
  fixture.MakeButton("Second", low, 600, 0, 100, 100, &secondSibling);

  // A, B and C all lie under (50, 50), and the canvas of order 5 wins; (300, 300) is outside C and
  // leaves the two canvases of order 0; (650, 50) has only the two siblings.
  fixture.Events().Tap({50, 50});
  fixture.Events().Tap({300, 300});
  fixture.Events().Tap({650, 50});
  EXPECT_EQ(highClicks, 1);
  EXPECT_EQ(laterClicks, 1) << "a later canvas of equal order draws on top";
  EXPECT_EQ(lowClicks, 0);
  EXPECT_EQ(secondSibling, 1);
  EXPECT_EQ(firstSibling, 0);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestParentThatHandlesThem) {
  auto canvas = fixture.MakeCanvas("Canvas");
  int clicks = 0;
  auto button = fixture.MakeButton("Button", canvas, 0, 0, 200, 100, &clicks);
  // Covers the whole button, so the raycast hits the label, and the click reaches the button only
  // by climbing to the parent.
  auto label = fixture.MakeRect("Label", button->GetSceneObjectRef(), 0, 0, 200, 100);
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(fixture.Events().RaycastAt({10, 10}).object, label);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrPassThrough) {
  auto canvas = fixture.MakeCanvas("Canvas");
  int under = 0;
  fixture.MakeButton("Under", canvas, 0, 0, 1000, 2000, &under);
  auto overlay = fixture.MakeRect("Overlay", canvas, 0, 0, 1000, 2000);
  auto group = overlay->AddComponent<ui::CanvasGroup>();
  group->SetAlpha(0);  // invisible, but still blocking: what a faded-out screen that forgot to unblock does

  fixture.Events().Tap({10, 10});
  EXPECT_EQ(under, 0);
  // Opens the overlay for pointers although it still covers the button; the tap now lands on the
  // button below.
  group->blocksRaycasts = false;
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(under, 1);

  // A child group cannot block again under a group that lets pointers through...
  auto inner = fixture.MakeRect("Inner", overlay, 0, 0, 100, 100);
  inner->AddComponent<ui::CanvasGroup>();
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(under, 2);
  // ...unless it ignores its parents.
  inner->GetComponent<ui::CanvasGroup>()->ignoreParentGroups = true;
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(under, 2);
}

TEST_F(EventSystemTest, NonInteractableButtonsTakeTheTapWithoutClicking) {
  auto canvas = fixture.MakeCanvas("Canvas");
  int clicks = 0;
  auto button = fixture.MakeButton("Button", canvas, 0, 0, 100, 100, &clicks);
  // Two separate locks are tried: the button's own flag first, then a group on the canvas with the
  // flag set back to true. Either one alone must stop the click.
  button->SetInteractable(false);
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(clicks, 0);

  button->SetInteractable(true);
  auto group = canvas->AddComponent<ui::CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(button->IsInteractable()) << "a canvas group above locks the selectables below";
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HiddenOrDisabledElementsTakeNothing) {
  auto canvas = fixture.MakeCanvas("Canvas");
  int under = 0, over = 0;
  fixture.MakeButton("Under", canvas, 0, 0, 100, 100, &under);
  auto top = fixture.MakeButton("Over", canvas, 0, 0, 100, 100, &over);
  top->GetComponent<ui::Image>()->raycastTarget = false;
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(under, 1);

  canvas->GetComponent<ui::Canvas>()->SetEnabled(false);
  fixture.Events().Tap({10, 10});
  EXPECT_EQ(under, 1);
  EXPECT_FALSE(fixture.Events().RaycastAt({10, 10}).object);
}

TEST_F(EventSystemTest, MasksClipPointersUnlessTheyOverrideTheHitTest) {
  // Accepts any point, which lets presses outside the clip rectangle reach the children.
  struct PassthroughMask : ui::Mask {
    bool IsRaycastLocationValid(Vector2, const render::Camera*) const override { return true; }
  };
  auto canvas = fixture.MakeCanvas("Canvas");
  auto clip = fixture.MakeRect("Clip", canvas, 0, 0, 100, 100, false);
  clip->AddComponent<ui::Mask>();
  int clicks = 0;
  fixture.MakeButton("Wide", clip, 0, 0, 400, 100, &clicks);
  // The button spans 0 to 400 but its parent clips at 100, so x = 300 misses and x = 50 hits.
  fixture.Events().Tap({300, 10});
  EXPECT_EQ(clicks, 0);
  fixture.Events().Tap({50, 10});
  EXPECT_EQ(clicks, 1);

  // The old mask has to be gone at once; left in place it would still reject x = 300, whatever the
  // new mask answers.
  fixture.engine.DestroyImmediate(Ref<Component>(clip->GetComponent<ui::Mask>()));
  clip->AddComponent<PassthroughMask>();
  fixture.Events().Tap({300, 10});
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, PressDragAndReleaseOnOneElement) {
  auto canvas = fixture.MakeCanvas("Canvas");
  auto gauge = fixture.MakeRect("Gauge", canvas, 0, 0, 400, 100);
  Record(gauge, "g");
  fixture.Events().PointerDown({10, 10});
  fixture.Events().PointerMove({15, 10});  // under the drag threshold
  fixture.Events().PointerMove({60, 10});
  fixture.Events().PointerMove({80, 10});
  fixture.Events().PointerUp({80, 10});
  // The 5-unit move leaves no entry. The move to 60 brings both begin and drag, and the click
  // still comes, between up and end, because the pressed and the dragged object are the same.
  EXPECT_THAT(journal,
              ElementsAre("g.enter", "g.down", "g.begin", "g.drag", "g.drag", "g.up", "g.click", "g.end", "g.exit"));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheClick) {
  auto canvas = fixture.MakeCanvas("Canvas");
  auto view = fixture.MakeRect("View", canvas, 0, 0, 500, 500);
  auto scroll = view->AddComponent<ui::ScrollRect>();
  auto content = fixture.MakeRect("Content", view, 0, 0, 500, 1500, false);
  scroll->content = content->GetComponent<ui::RectTransform>();
  int clicks = 0;
  fixture.MakeButton("Row", content, 0, 0, 500, 100, &clicks);

  fixture.Events().PointerDown({100, 50});
  // Forty units pass the drag threshold. The scroll view above the row takes the drag, and from
  // then on the press no longer counts as a click.
  fixture.Events().PointerMove({100, 90});
  fixture.Events().PointerUp({100, 90});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(scroll->ContentPosition().y, 40) << "the content follows the finger";

  // The row went from 0..100 to 40..140, so a tap at 130 hits it only because of the scroll.
  fixture.Events().Tap({100, 130});
  EXPECT_EQ(clicks, 1) << "the row moved up with the content";
}

TEST_F(EventSystemTest, ReleaseElsewhereIsNoClick) {
  auto canvas = fixture.MakeCanvas("Canvas");
  int clicks = 0;
  fixture.MakeButton("Button", canvas, 0, 0, 100, 100, &clicks);
  fixture.Events().PointerDown({10, 10});
  fixture.Events().PointerUp({500, 500});
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, BehindTheUiCollidersSeenByTheMainCameraTakeThePointer) {
  auto cameraObject = SceneObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<render::Camera>();
  auto car = SceneObject::Create("Car");
  car->GetTransform().SetPosition({0, 0, 10});
  car->AddComponent<physics::BoxCollider>()->size = {2, 2, 2};
  Record(car, "car");

  // No canvas exists yet, so the press falls through to the collider seen by the camera tagged
  // MainCamera.
  fixture.Events().PointerDown({500, 1000});
  fixture.Events().PointerUp({500, 1000});
  EXPECT_THAT(journal, ElementsAre("car.enter", "car.down", "car.up", "car.click", "car.exit"));

  journal.clear();
  auto canvas = fixture.MakeCanvas("Canvas");
  // No handler is added to the panel, yet its being hit is enough to keep the pointer from the
  // colliders.
  fixture.MakeRect("Panel", canvas, 0, 0, 1000, 2000);
  fixture.Events().Tap({500, 1000});
  EXPECT_TRUE(journal.empty()) << "the UI covers the car";
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  struct Thrower : Component, ui::IPointerClickHandler {
    void OnPointerClick(ui::PointerEventData&) override { throw std::runtime_error("broken on purpose"); }
  };
  auto canvas = fixture.MakeCanvas("Canvas");
  int clicks = 0;
  auto button = fixture.MakeButton("Button", canvas, 0, 0, 100, 100, &clicks);
  // Sits on the same object as the button, so one click concerns both handlers, and the exception
  // must not keep the button from its turn.
  button->GetSceneObject().AddComponent<Thrower>();
  EXPECT_NO_THROW(fixture.Events().Tap({10, 10}));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Exception, "broken on purpose"));
}

TEST_F(EventSystemTest, PointerCallsFeedTheInputLayer) {
  fixture.Events().PointerDown({30, 40});
  EXPECT_TRUE(input::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(input::Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(input::Input::MousePosition().x, 30);
  // GetMouseButtonDown reports the press itself and not the held button, so it has to clear with
  // the next frame.
  fixture.Frame();
  EXPECT_FALSE(input::Input::GetMouseButtonDown(0));
  fixture.Events().PointerUp({35, 40});
  EXPECT_TRUE(input::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(input::Input::GetMouseButton(0));
}

}  // namespace
}  // namespace platform::testing
