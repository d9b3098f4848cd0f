#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

// The older tabbed settings panel: each tab button shows its tab and marks its own look active; no tab is
// chosen when it wakes.
class SettingsManager : public platform::Component {
 public:
  platform::Ref<platform::ui::Button> generalSettingsButton;
  platform::Ref<platform::SceneObject> generalSettingsCanvas;
  platform::Ref<platform::ui::Button> audioSettingsButton;
  platform::Ref<platform::SceneObject> audioSettingsCanvas;
  platform::Ref<platform::ui::Button> controlsSettingsButton;
  platform::Ref<platform::SceneObject> controlsSettingsCanvas;
  platform::Ref<platform::ui::Button> closeSettingsButton;

  void Awake() override;

 private:
  enum class Tab { General, Audio, Controls };

  void ShowGeneral() { ShowTab(Tab::General); }
  void ShowAudio() { ShowTab(Tab::Audio); }
  void ShowControls() { ShowTab(Tab::Controls); }
  void ShowTab(Tab tab);
  void Close();
};
