/*
 * Checks that a canvas with this component stays off for the first frame of its first showing, and
 * is on at once in later ones.
 */
#include <gtest/gtest.h>

#include "app/settings/CanvasResetOnActivation.h"
#include "platform/ui/UiTestSupport.h"

namespace {

TEST(CanvasResetOnActivationTest, TheFirstShowingDrawsFromItsSecondFrameAndLaterOnesAtOnce) {
  platform::testing::UiFixture fixture;
  auto object = fixture.MakeCanvas("Settings");
  // Inactive before the component is added, so the activation below is its first.
  object->SetActive(false);
  auto canvas = object->GetComponent<platform::ui::Canvas>();
  object->AddComponent<CanvasResetOnActivation>();

  object->SetActive(true);
  EXPECT_FALSE(canvas->Enabled()) << "off for the first frame";
  fixture.Frame();
  EXPECT_TRUE(canvas->Enabled());

  object->SetActive(false);
  EXPECT_FALSE(canvas->Enabled());
  object->SetActive(true);
  EXPECT_TRUE(canvas->Enabled());
  fixture.Frame();
  EXPECT_TRUE(canvas->Enabled());
}

}  // namespace
