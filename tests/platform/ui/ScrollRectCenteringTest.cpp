/*
 * Checks that a scroll view can bring a chosen row to the middle of its viewport, over several
 * frames or at once. A test calls StartCentering, lets frames pass through Frame or RunOut, and
 * reads the outcome as the row's centre on screen or as the normalised position. The fixture's
 * viewport spans y 0..500, so a centred row has its centre at 250.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/ScrollRect.h"

namespace platform::testing {
namespace {

// A 500 × 500 viewport over a 500 × 1500 content holding fifteen 100-high rows, row 0 at the top.
struct ScrollFixture : UiFixture {
  ScrollFixture() {
    auto canvas = MakeCanvas("Canvas");
    auto view = MakeRect("View", canvas, 0, 0, 500, 500);
    scroll = view->AddComponent<ui::ScrollRect>();
    content = MakeRect("Content", view, 0, 0, 500, 1500, false);
    scroll->content = content->GetComponent<ui::RectTransform>();
    // Positions count from the content's bottom, so row 0 starts at 1400 and row 14 at 0.
    for (int i = 0; i < 15; ++i)
      rows.push_back(MakeRect("Row" + std::to_string(i), content, 0, 1400 - 100.0f * static_cast<float>(i), 500, 100));
  }
  Ref<ui::RectTransform> Row(int i) { return rows[i]->GetComponent<ui::RectTransform>(); }
  float RowCentre(int i) {
    auto rect = Row(i)->ScreenRectangle();
    return rect.y + rect.height / 2;
  }
  // The frame limit keeps a scroll that never settles from hanging the test; the caller's check of
  // IsCentering or of the position then fails instead.
  void RunOut() {
    for (int frame = 0; frame < 300 && scroll->IsCentering(); ++frame) Frame();
  }

  Ref<ui::ScrollRect> scroll;
  Ref<SceneObject> content;
  std::vector<Ref<SceneObject>> rows;
};

TEST(ScrollRectCenteringTest, ScrollsSmoothlyUntilTheRowIsCentred) {
  ScrollFixture fixture;
  fixture.scroll->StartCentering(fixture.Row(7), 2);
  fixture.Frame();
  float between = fixture.RowCentre(7);
  fixture.RunOut();
  EXPECT_FALSE(fixture.scroll->IsCentering());
  EXPECT_NEAR(fixture.RowCentre(7), 250, 0.01f);
  // Row 7 begins with its centre at 700 + 50 = 750, so after one frame it must still be above 250.
  EXPECT_GT(between, 250) << "moved in steps, not at once";
}

TEST(ScrollRectCenteringTest, ClampsAtTheContentsEnds) {
  struct Case {
    int row;
    float normalized;
  };
  // Row 1 has its centre at 1350 and would need the content moved down by 1100, but 1500 - 500 =
  // 1000 is the limit, so it stops at 1. Row 13, at 150, would need the content moved up and stops
  // at 0.
  for (Case c : {Case{0, 1}, Case{1, 1}, Case{14, 0}, Case{13, 0}}) {
    ScrollFixture fixture;
    // Starting halfway means that both ends have to be reached by moving.
    fixture.scroll->SetVerticalNormalizedPosition(0.5f);
    fixture.scroll->StartCentering(fixture.Row(c.row), 2);
    fixture.RunOut();
    EXPECT_FLOAT_EQ(fixture.scroll->VerticalNormalizedPosition(), c.normalized) << "row " << c.row;
  }
}

TEST(ScrollRectCenteringTest, ANonPositiveSpeedJumpsAtOnce) {
  ScrollFixture fixture;
  // No frame runs before the checks, so the jump must happen inside the call.
  fixture.scroll->StartCentering(fixture.Row(7), 0);
  EXPECT_NEAR(fixture.RowCentre(7), 250, 0.01f);
  EXPECT_FALSE(fixture.scroll->IsCentering());
}

TEST(ScrollRectCenteringTest, AnInactiveOrDestroyedTargetStopsTheScroll) {
  for (bool destroy : {false, true}) {
    ScrollFixture fixture;
    fixture.scroll->StartCentering(fixture.Row(7), 2);
    fixture.Frame();
    if (destroy) {
      fixture.engine.Destroy(fixture.rows[7]);
    } else {
      fixture.rows[7]->SetActive(false);
    }
    fixture.Frame();
    // The frame before this lets the scroll notice that its target is gone. The position it has
    // now must not change, however many frames follow.
    float stopped = fixture.scroll->VerticalNormalizedPosition();
    fixture.RunOut();
    EXPECT_FALSE(fixture.scroll->IsCentering()) << destroy;
    EXPECT_FLOAT_EQ(fixture.scroll->VerticalNormalizedPosition(), stopped) << destroy;
  }
}

TEST(ScrollRectCenteringTest, ANewCentringReplacesTheOneUnderWay) {
  ScrollFixture fixture;
  fixture.scroll->StartCentering(fixture.Row(3), 2);
  fixture.Frame();
  // The two goals differ, with row 3 centred at 1150 and row 9 at 550 before scrolling, so a
  // leftover first scroll would pull the result away from 250.
  fixture.scroll->StartCentering(fixture.Row(9), 2);
  fixture.RunOut();
  EXPECT_NEAR(fixture.RowCentre(9), 250, 0.01f);
}

}  // namespace
}  // namespace platform::testing
