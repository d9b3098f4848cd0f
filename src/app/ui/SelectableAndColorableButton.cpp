/*
 * Passes pointer press and release on to the background picker as selected true and false.
 */
#include "app/ui/SelectableAndColorableButton.h"

void SelectableAndColorableButton::OnPointerDown(platform::ui::PointerEventData&) {
  if (buttonBackground) buttonBackground->SetSprite(true);
}

void SelectableAndColorableButton::OnPointerUp(platform::ui::PointerEventData&) {
  if (buttonBackground) buttonBackground->SetSprite(false);
}
