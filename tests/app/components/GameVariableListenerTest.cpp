/*
 * Checks that a listener component runs its actions when its variable changes value, but not while
 * its object is inactive, and that a listener without a variable logs an error.
 */
#include <gtest/gtest.h>

#include "app/components/GameVariableListener.h"
#include "platform/engine/EngineTestSupport.h"

namespace {

TEST(GameVariableListenerTest, EachChangeRunsTheActionsWhileEnabled) {
  platform::gameevents::IntVariable variable("Coins");  // an asset: outlives the device's objects
  platform::testing::DeviceFixture fixture;
  auto object = platform::SceneObject::Create("Listener");
  // Kept inactive until variable and action are set, so enabling finds both in place.
  object->SetActive(false);
  auto listener = object->AddComponent<GameVariableListener>();
  listener->variable = &variable;
  int runs = 0;
  listener->action.AddPersistentListener([&] { ++runs; });
  object->SetActive(true);

  variable.SetValue(1);
  variable.SetValue(1);  // no change, no relay
  EXPECT_EQ(runs, 1);

  object->SetActive(false);
  variable.SetValue(2);
  EXPECT_EQ(runs, 1);

  // Re-enabling must subscribe once: a subscription left over from before would take runs to 3.
  object->SetActive(true);
  variable.SetValue(3);
  EXPECT_EQ(runs, 2);  // once per change after re-enabling, not twice
}

TEST(GameVariableListenerTest, MissingVariableIsReportedAndNothingBreaks) {
  platform::testing::DeviceFixture fixture;
  auto object = platform::SceneObject::Create("Listener");
  object->AddComponent<GameVariableListener>();
  // Deactivating covers the disable path too, which must cope with the null variable.
  object->SetActive(false);
  EXPECT_TRUE(
      fixture.device.GetLog().Contains(platform::LogType::Error, "GameVariableListener on Listener has no variable"));
}

}  // namespace
