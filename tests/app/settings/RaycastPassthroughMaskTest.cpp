/*
 * Checks that a button wider than its mask can be clicked outside it: the mask ends at x = 100,
 * the button at 400, and the second tap lands at 300.
 */
#include <gtest/gtest.h>

#include "app/settings/RaycastPassthroughMask.h"
#include "platform/ui/UiTestSupport.h"

namespace {

TEST(RaycastPassthroughMaskTest, AChildTakesTouchesAlsoOutsideTheMask) {
  platform::testing::UiFixture fixture;
  auto mask = fixture.MakeRect("Mask", fixture.MakeCanvas("Canvas"), 0, 0, 100, 100, false);
  mask->AddComponent<RaycastPassthroughMask>();
  int clicks = 0;
  fixture.MakeButton("Wide", mask, 0, 0, 400, 100, &clicks);
  fixture.Events().Tap({50, 50});
  fixture.Events().Tap({300, 50});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
