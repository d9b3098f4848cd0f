#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// The older inverted-aim switch, bound to a shared flag; its label says which way the aim turns.
class ToggleIsShootingInversed : public platform::Component {
 public:
  static constexpr const char* INVERSED_TEXT = "inversed";
  static constexpr const char* DEFAULT_TEXT = "default";

  platform::gameevents::BoolVariable* isShootingInversed = nullptr;
  platform::Ref<platform::ui::Text> tmpText;
  platform::Ref<platform::ui::Toggle> _toggleUI;

  void OnEnable() override;
  // Bound to the toggle's change.
  void OnValueChanged(bool isOn);

 private:
  void RefreshText();
};
