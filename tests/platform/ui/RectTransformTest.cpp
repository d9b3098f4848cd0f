/*
 * Checks how a rectangle built from anchors, pivot, size and scale comes out in screen pixels, and
 * how screen points map back into it. A table drives the layout cases against one fixed parent,
 * and the single tests cover movement by local position, the root canvas, the safe area and the
 * point conversion. Screen size and safe area are static state of Screen, so a test builds its
 * fixture first to start from 1000 × 2000. Rectangles are read straight after a change with no
 * frame run between, so the results must follow the current values.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform::testing {
namespace {

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vector3 scale;
  render::ScreenRect expected;  // inside a 400 × 200 parent at (100, 50)
};

class RectLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayoutTest, ResolvesToScreenPixels) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto parent = fixture.MakeRect("Panel", canvas, 100, 50, 400, 200, false);
  auto child = SceneObject::Create("Child", parent);
  auto rect = child->AddComponent<ui::RectTransform>();
  const LayoutCase& c = GetParam();
  rect->anchorMin = c.anchorMin;
  rect->anchorMax = c.anchorMax;
  rect->pivot = c.pivot;
  rect->sizeDelta = c.sizeDelta;
  rect->anchoredPosition = c.anchoredPosition;
  child->GetTransform().SetLocalScale(c.scale);
  render::ScreenRect r = rect->ScreenRectangle();
  EXPECT_FLOAT_EQ(r.x, c.expected.x);
  EXPECT_FLOAT_EQ(r.y, c.expected.y);
  EXPECT_FLOAT_EQ(r.width, c.expected.width);
  EXPECT_FLOAT_EQ(r.height, c.expected.height);
}

// Parent spans x 100..500 and y 50..250, and anchors are fractions of it. The size is the anchor
// span plus sizeDelta, so the inset case is 400 - 20 by 200 - 10, and its centre (300, 150) puts
// the corner at (110, 55). With point anchors sizeDelta is the whole size: the top-right case ends
// 5 short of (500, 250), so its corner is 500 - 5 - 50 = 445 and 250 - 5 - 30 = 215. Scale works
// about the pivot: 40 × 20 becomes 80 × 10 around (300, 150), which starts at (260, 145).
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    ::testing::Values(
        LayoutCase{"CentredFixedSize",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {40, 20},
                   {0, 0},
                   {1, 1, 1},
                   {280, 140, 40, 20}},
        LayoutCase{
            "StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {1, 1, 1}, {110, 55, 380, 190}},
        LayoutCase{"TopRightCornerPivot", {1, 1}, {1, 1}, {1, 1}, {50, 30}, {-5, -5}, {1, 1, 1}, {445, 215, 50, 30}},
        LayoutCase{"ScaledAboutPivot",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {40, 20},
                   {0, 0},
                   {2, 0.5f, 1},
                   {260, 145, 80, 10}},
        LayoutCase{"HorizontalStretchBottomStrip",
                   {0, 0},
                   {1, 0},
                   {0.5f, 0},
                   {0, 30},
                   {0, 10},
                   {1, 1, 1},
                   {100, 60, 400, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// Anchors and pivot keep their defaults here, and the numbers expected below hold for a child
// centred in its parent.
TEST(RectTransformTest, LocalPositionMovesTheRectangleAndItsChildren) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto parent = fixture.MakeRect("Panel", canvas, 100, 50, 400, 200, false);
  auto child = SceneObject::Create("Child", parent);
  auto rect = child->AddComponent<ui::RectTransform>();
  rect->sizeDelta = {40, 20};
  auto grandChild = SceneObject::Create("GrandChild", child);
  auto inner = grandChild->AddComponent<ui::RectTransform>();
  inner->sizeDelta = {10, 10};
  const render::ScreenRect before = inner->ScreenRectangle();
  // A slide in from the left, as a tween of the local position does it.
  child->GetTransform().SetLocalPosition({-30, 5, 0});
  // At rest the child starts at 300 - 20 = 280 and 150 - 10 = 140; the local position then adds
  // (-30, 5).
  EXPECT_FLOAT_EQ(rect->ScreenRectangle().x, 250);
  EXPECT_FLOAT_EQ(rect->ScreenRectangle().y, 145);
  // The grandchild was not touched itself, so its shift must come through the parent chain.
  EXPECT_FLOAT_EQ(inner->ScreenRectangle().x, before.x - 30);
  EXPECT_FLOAT_EQ(inner->ScreenRectangle().y, before.y + 5);
}

TEST(RectTransformTest, RootCanvasCoversTheScreenAndFollowsItsSize) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto rect = canvas->GetComponent<ui::RectTransform>();
  // The width is the fixture's screen width, although nothing set a size on the canvas rectangle.
  EXPECT_FLOAT_EQ(rect->Width(), 1000);
  render::Screen::SetSize(1920, 1080);
  EXPECT_FLOAT_EQ(rect->ScreenRectangle().width, 1920);
  EXPECT_FLOAT_EQ(rect->ScreenRectangle().height, 1080);
  EXPECT_FLOAT_EQ(render::Screen::SafeArea().width, 1920) << "a whole-screen safe area follows the size";
}

TEST(RectTransformTest, SafeAreaIsClippedToTheScreen) {
  UiFixture fixture;
  // The right edge, 1200, lies beyond the 1000 wide screen and is cut. The top edge, 100 + 1850 =
  // 1950, is under 2000 and stays.
  render::Screen::SetSafeArea({0, 100, 1200, 1850});
  render::ScreenRect safe = render::Screen::SafeArea();
  EXPECT_FLOAT_EQ(safe.width, 1000);
  EXPECT_FLOAT_EQ(safe.y + safe.height, 1950);
  EXPECT_THROW(render::Screen::SetSize(0, 10), std::invalid_argument);
}

TEST(RectTransformTest, ScreenPointToLocalPointIsRelativeToThePivot) {
  UiFixture fixture;
  auto canvas = fixture.MakeCanvas("Canvas");
  auto panel = fixture.MakeRect("Panel", canvas, 100, 50, 400, 200, false);
  auto rect = panel->GetComponent<ui::RectTransform>();
  // MakeRect puts the pivot in the corner, so moving it to the middle needs a new position too:
  // 100 + 400 / 2 = 300 and 50 + 200 / 2 = 150.
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {300, 150};  // centre of the same area as before
  auto local = ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {310, 140});
  ASSERT_TRUE(local.has_value());
  // The point (310, 140) less the pivot at (300, 150) gives (10, -10).
  EXPECT_FLOAT_EQ(local->x, 10);
  EXPECT_FLOAT_EQ(local->y, -10);
  // The left and bottom edges belong to the rectangle, and one pixel further left is outside.
  EXPECT_TRUE(ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, {100, 50}));
  EXPECT_FALSE(ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, {99, 50}));

  // A zero scale squashes the width to nothing, so no single local x matches a screen point and
  // the result is empty.
  panel->GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {310, 140}).has_value());
}

}  // namespace
}  // namespace platform::testing
