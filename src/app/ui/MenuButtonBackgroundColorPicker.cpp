/*
 * Looks up the local player's colour anew at each SetSprite call and leaves the image as it is
 * when no entry matches.
 */
#include "app/ui/MenuButtonBackgroundColorPicker.h"

#include "app/ui/PlayerLook.h"

void MenuButtonBackgroundColorPicker::Awake() {
  _background = GetComponent<platform::ui::Image>();
  SetSprite(false);
}

void MenuButtonBackgroundColorPicker::SetSprite(bool selected) {
  const auto* entry = FirstOfColor(spriteData, PlayerLook::Of(false).color);
  if (!entry || !_background) return;
  _background->SetSprite(selected ? entry->spritePressed : entry->spriteNormal);
}
