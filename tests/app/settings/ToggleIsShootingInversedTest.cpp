/*
 * Checks that a toggle, its label and a shared boolean variable stay in step in both directions.
 * Showing the screen copies the variable into the toggle and the label, and tapping the toggle
 * writes the new state back and changes the label. The screen is wired while hidden, and each test
 * calls Show when it wants the component to read the variable.
 */
#include <gtest/gtest.h>

#include "app/settings/ToggleIsShootingInversed.h"
#include "platform/gameevents/GameEventRegistry.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestSupport.h"

namespace {

using platform::gameevents::BoolVariable;

// The switch and its label on a hidden screen, the switch's change bound to the component as the scene binds it.
struct InvertedAimSwitch : platform::testing::UiFixture {
  // A reference to the registry's own variable, so what a test sets here is what the component
  // reads through its pointer.
  BoolVariable& flag =
      platform::gameevents::GameEventRegistry::Current().GetVariable<BoolVariable>("isShootingInversed");
  platform::Ref<platform::SceneObject> screen;
  platform::Ref<platform::ui::Toggle> toggle;
  platform::Ref<platform::ui::Text> label;

  InvertedAimSwitch() {
    screen = MakeRect("Screen", MakeCanvas("Canvas"), 0, 0, 1000, 2000, false);
    screen->SetActive(false);
    toggle = MakeRect("Toggle", screen, 0, 0, 200, 100)->AddComponent<platform::ui::Toggle>();
    label = MakeRect("Label", screen, 300, 0, 400, 100, false)->AddComponent<platform::ui::Text>();
    auto component = screen->AddComponent<ToggleIsShootingInversed>();
    component->isShootingInversed = &flag;
    component->tmpText = label;
    component->_toggleUI = toggle;
    toggle->onValueChanged.AddPersistentListener(component.Get(), &ToggleIsShootingInversed::OnValueChanged);
  }
  void Show() {
    screen->SetActive(true);
    Frame();
  }
};

TEST(ToggleIsShootingInversedTest, ShowsTheFlagAndWritesTheSwitchBackIntoIt) {
  InvertedAimSwitch aim;
  aim.Show();
  EXPECT_FALSE(aim.toggle->IsOn());
  EXPECT_EQ(aim.label->GetText(), "default");

  aim.Events().Tap({100, 50});
  EXPECT_TRUE(aim.flag.Value());
  EXPECT_EQ(aim.label->GetText(), "inversed");
  aim.Events().Tap({100, 50});
  EXPECT_FALSE(aim.flag.Value());
  EXPECT_EQ(aim.label->GetText(), "default");
}

TEST(ToggleIsShootingInversedTest, EachShowingTakesTheFlagAsItStandsThen) {
  InvertedAimSwitch aim;
  aim.Show();
  // The variable changes while the screen is hidden, so the new state has to be picked up by the
  // second showing; the first one had already displayed false.
  aim.screen->SetActive(false);
  aim.flag.SetValue(true);
  aim.Show();
  EXPECT_TRUE(aim.toggle->IsOn());
  EXPECT_EQ(aim.label->GetText(), "inversed");
}

}  // namespace
