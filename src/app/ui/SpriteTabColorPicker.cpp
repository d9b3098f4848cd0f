/*
 * Hands the sprites of the local player's colour to the tab swapper.
 */
#include "app/ui/SpriteTabColorPicker.h"

#include "app/ui/PlayerLook.h"
#include "app/ui/SpriteTabSwapper.h"
#include "platform/ui/Image.h"

void SpriteTabColorPicker::SetSprite() {
  const auto* entry = FirstOfColor(spriteData, PlayerLook::Of(false).color);
  auto swapper = GetComponent<SpriteTabSwapper>();
  if (!entry || !swapper) return;
  // Kept in the swapper so that its later SetTabActive calls draw them too; the image below is
  // only today's state.
  swapper->active = entry->spritePressed;
  swapper->passive = entry->spriteNormal;
  if (auto image = GetComponent<platform::ui::Image>())
    image->SetSprite(swapper->activeState ? swapper->active : swapper->passive);
}
