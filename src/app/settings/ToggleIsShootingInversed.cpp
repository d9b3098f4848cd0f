/*
 * Keeps a toggle, its label and a shared flag in step: enabling copies the flag to the toggle, and
 * a toggle change writes the flag.
 */
#include "app/settings/ToggleIsShootingInversed.h"

#include "platform/engine/Logger.h"

void ToggleIsShootingInversed::OnEnable() {
  if (!isShootingInversed) {
    platform::LogError("ToggleIsShootingInversed::OnEnable : no shared flag");
    return;
  }
  if (_toggleUI) _toggleUI->SetIsOn(isShootingInversed->Value());
  RefreshText();
}

void ToggleIsShootingInversed::OnValueChanged(bool isOn) {
  if (!isShootingInversed) return;
  isShootingInversed->SetValue(isOn);
  RefreshText();
}

// Reads the flag unchecked; both callers return early when it is null.
void ToggleIsShootingInversed::RefreshText() {
  if (tmpText) tmpText->SetText(isShootingInversed->Value() ? INVERSED_TEXT : DEFAULT_TEXT);
}
