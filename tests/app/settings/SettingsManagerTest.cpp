/*
 * Builds a small settings panel by hand and taps it at canvas positions, then reads the outcome
 * from the scene: which tab objects are active, which button looks are marked, and whether the
 * panel itself is still shown. The fixture wires the manager while the panel is inactive and
 * activates it last, so the manager wakes with its references already in place. Each test builds
 * its own panel, so no tab choice carries over from one test to the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/settings/SettingsManager.h"
#include "app/ui/SpriteTabSwapper.h"
#include "platform/ui/UiTestSupport.h"

namespace {

using platform::Ref;
using platform::SceneObject;

// The older panel: three tab buttons side by side along the bottom, their three tabs, and a close button.
struct TabbedPanel : platform::testing::UiFixture {
  static constexpr const char* TABS[] = {"General", "Audio", "Controls"};

  Ref<SceneObject> panel;
  Ref<SceneObject> canvases[3];
  Ref<SpriteTabSwapper> looks[3];

  TabbedPanel() {
    auto canvas = MakeCanvas("Canvas");
    panel = MakeRect("Panel", canvas, 0, 0, 1000, 2000, false);
    panel->SetActive(false);
    auto manager = panel->AddComponent<SettingsManager>();
    // Pointers to members let one loop fill three named fields of each kind. Both arrays must keep
    // the order of TABS, because index i ties together a name, a button, a look and a tab.
    Ref<platform::ui::Button> SettingsManager::*buttons[] = {&SettingsManager::generalSettingsButton,
                                                             &SettingsManager::audioSettingsButton,
                                                             &SettingsManager::controlsSettingsButton};
    Ref<SceneObject> SettingsManager::*tabs[] = {&SettingsManager::generalSettingsCanvas,
                                                 &SettingsManager::audioSettingsCanvas,
                                                 &SettingsManager::controlsSettingsCanvas};
    for (int i = 0; i < 3; ++i) {
      // The buttons start at x = 0, 300 and 600 and are 250 wide, so the test's tap at 300 * i +
      // 100 lands inside button i: for Audio that is 400, within 300 to 550.
      auto button = MakeRect(std::string(TABS[i]) + "Button", panel, 300.0f * static_cast<float>(i), 0, 250, 100);
      (*manager).*buttons[i] = button->AddComponent<platform::ui::Button>();
      looks[i] = button->AddComponent<SpriteTabSwapper>();
      canvases[i] = MakeRect(TABS[i], panel, 0, 200, 1000, 1500, false);
      (*manager).*tabs[i] = canvases[i];
    }
    manager->closeSettingsButton =
        MakeRect("CloseButton", panel, 900, 1900, 100, 100)->AddComponent<platform::ui::Button>();
    panel->SetActive(true);
    Frame();
  }
  std::string Shown() {
    std::string shown;
    for (int i = 0; i < 3; ++i)
      if (canvases[i]->ActiveSelf()) shown += shown.empty() ? TABS[i] : std::string(" ") + TABS[i];
    return shown;
  }
  std::string MarkedActive() {
    std::string marked;
    for (int i = 0; i < 3; ++i)
      if (looks[i]->activeState) marked += marked.empty() ? TABS[i] : std::string(" ") + TABS[i];
    return marked;
  }
};

TEST(SettingsManagerTest, EachTabButtonShowsItsTabAloneAndMarksItsOwnLook) {
  TabbedPanel panel;
  EXPECT_EQ(panel.Shown(), "General Audio Controls") << "no tab is chosen when the panel wakes";
  EXPECT_EQ(panel.MarkedActive(), "");
  // The repeated 0 taps the tab that is already showing, which must stay shown and marked rather
  // than switch off.
  for (int i : {1, 2, 0, 0}) {
    SCOPED_TRACE(TabbedPanel::TABS[i]);
    panel.Events().Tap({300.0f * static_cast<float>(i) + 100, 50});
    EXPECT_EQ(panel.Shown(), TabbedPanel::TABS[i]);
    EXPECT_EQ(panel.MarkedActive(), TabbedPanel::TABS[i]);
  }
}

TEST(SettingsManagerTest, TheCloseButtonHidesThePanel) {
  TabbedPanel panel;
  panel.Events().Tap({950, 1950});
  EXPECT_FALSE(panel.panel->ActiveSelf());
}

}  // namespace
