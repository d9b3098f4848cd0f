/*
 * Wires the tab buttons and the close button, and switches tabs by walking a small table that ties
 * each tab to its button and canvas. One pass sets both the chosen tab and the others, so the
 * previous tab need not be remembered.
 */
#include "app/settings/SettingsManager.h"

#include "app/ui/SpriteTabSwapper.h"

void SettingsManager::Awake() {
  if (generalSettingsButton) generalSettingsButton->onClick.AddListener(this, &SettingsManager::ShowGeneral);
  if (audioSettingsButton) audioSettingsButton->onClick.AddListener(this, &SettingsManager::ShowAudio);
  if (controlsSettingsButton) controlsSettingsButton->onClick.AddListener(this, &SettingsManager::ShowControls);
  if (closeSettingsButton) closeSettingsButton->onClick.AddListener(this, &SettingsManager::Close);
}

void SettingsManager::ShowTab(Tab tab) {
  const struct {
    Tab tab;
    platform::ui::Button* button;
    platform::SceneObject* canvas;
  } tabs[] = {
      {Tab::General, generalSettingsButton.Get(), generalSettingsCanvas.Get()},
      {Tab::Audio, audioSettingsButton.Get(), audioSettingsCanvas.Get()},
      {Tab::Controls, controlsSettingsButton.Get(), controlsSettingsCanvas.Get()},
  };
  for (const auto& each : tabs) {
    if (each.canvas) each.canvas->SetActive(each.tab == tab);
    // The canvas is switched before this test, so a tab without a button still shows or hides.
    if (!each.button) continue;
    if (auto look = each.button->GetComponent<SpriteTabSwapper>()) look->SetTabActive(each.tab == tab);
  }
}

void SettingsManager::Close() {
  // The canvases keep their state, so the last tab is still chosen on reopening.
  GetSceneObject().SetActive(false);
}
