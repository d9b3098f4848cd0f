/*
 * Shows the first entry of the chosen player's colour on a sprite renderer or a UI image, looked
 * up at each call.
 */
#include "app/ui/SpriteColorPicker.h"

#include "app/ui/PlayerLook.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace {

// Below this length an entry's scale is left unset.
constexpr float MIN_SCALE = 0.001f;

}  // namespace

// Runs at each enabling, so a colour changed while the object was disabled is picked up.
void SpriteColorPicker::OnEnable() {
  SetSprite();
}

void SpriteColorPicker::Start() {
  SetSprite();
}

void SpriteColorPicker::SetSprite() {
  const auto* entry = FirstOfColor(sprites, PlayerLook::Of(mateVersion).color);
  if (!entry) return;
  if (isASpriteRenderer) {
    if (auto renderer = GetComponent<platform::render::SpriteRenderer>()) renderer->SetSprite(entry->sprite);
  } else if (auto image = GetComponent<platform::ui::Image>()) {
    image->SetSprite(entry->sprite);
  }
  // An entry scaled (0, 0, 0) changes the sprite only.
  if (entry->scale.Magnitude() > MIN_SCALE) GetTransform().SetLocalScale(entry->scale);
}
