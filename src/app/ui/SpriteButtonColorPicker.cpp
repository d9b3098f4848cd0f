/*
 * Puts the matching entry's normal sprite on the image and its pressed sprite in the button's
 * state. Both components are looked up at each call, and either may be missing.
 */
#include "app/ui/SpriteButtonColorPicker.h"

#include "app/ui/PlayerLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void SpriteButtonColorPicker::OnEnable() {
  SetSprite();
}

void SpriteButtonColorPicker::Start() {
  SetSprite();
}

void SpriteButtonColorPicker::SetSprite() {
  const auto* entry = FirstOfColor(spriteData, PlayerLook::Of(false).color);
  if (!entry) return;
  if (auto image = GetComponent<platform::ui::Image>()) image->SetSprite(entry->spriteNormal);
  if (auto button = GetComponent<platform::ui::Button>()) button->spriteState.pressedSprite = entry->spritePressed;
}
