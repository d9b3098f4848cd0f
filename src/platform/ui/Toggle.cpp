/*
 * Flips through SetIsOn, which stores the new value before telling the listeners, so IsOn already
 * agrees inside them.
 */
#include "platform/ui/Toggle.h"

namespace platform::ui {

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace platform::ui
