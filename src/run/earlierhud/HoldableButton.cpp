/*
 * Forwards pointer presses and releases to the listeners, gating only the press.
 */
#include "run/earlierhud/HoldableButton.h"

void HoldableButton::OnPointerDown(platform::ui::PointerEventData& /*eventData*/) {
  if (_isEnabled) onPress.Invoke();
}

void HoldableButton::OnPointerUp(platform::ui::PointerEventData& /*eventData*/) {
  onRelease.Invoke();
}
