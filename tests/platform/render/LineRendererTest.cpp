/*
 * Checks that a line renderer keeps its points as the count changes, hides when disabled and
 * answers bad indices or counts with logged errors instead of failing. The fixture puts one
 * renderer on a fresh device for each test, so the error count in the last test includes nothing
 * from the others.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/LineRenderer.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class LineRendererTest : public ::testing::Test {
 protected:
  LineRendererTest() { line = SceneObject::Create("Laser")->AddComponent<render::LineRenderer>(); }
  DeviceFixture fixture;
  Ref<render::LineRenderer> line;
};

TEST_F(LineRendererTest, CountKeepsEarlierPointsAndNewOnesStartAtTheOrigin) {
  line->SetPositionCount(2);
  line->SetPosition(0, {1, 2, 3});
  line->SetPosition(1, {4, 5, 6});
  line->SetPositionCount(3);
  EXPECT_THAT(line->Positions(), ElementsAre(Vector3{1, 2, 3}, Vector3{4, 5, 6}, Vector3::Zero()));
  line->SetPositionCount(1);
  EXPECT_EQ(line->PositionCount(), 1);
  EXPECT_TRUE(line->GetPosition(0) == (Vector3{1, 2, 3}));
}

TEST_F(LineRendererTest, WidthAndEnabledAreWhatAPlayerSees) {
  line->widthMultiplier = 0.25f;
  EXPECT_TRUE(line->IsVisible());
  line->SetEnabled(false);
  EXPECT_FALSE(line->IsVisible());
  EXPECT_FLOAT_EQ(line->widthMultiplier, 0.25f);
}

TEST_F(LineRendererTest, OutOfRangeIndicesAndNegativeCountsAreRefusedWithAReason) {
  line->SetPositionCount(2);
  line->SetPosition(2, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_TRUE(line->GetPosition(5) == Vector3::Zero());
  line->SetPositionCount(-3);
  EXPECT_THAT(line->Positions(), ElementsAre(Vector3::Zero(), Vector3::Zero()));
  // One error for each refused call: SetPosition at 2 and at -1, GetPosition at 5, and
  // SetPositionCount(-3), which leaves the count at 2.
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 4);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "index 2 outside the 2 positions"));
}

}  // namespace
}  // namespace platform::testing
