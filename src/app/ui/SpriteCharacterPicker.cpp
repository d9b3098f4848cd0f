/*
 * Finds the first entry matching both colour and character of the chosen player and shows it on a
 * sprite renderer or a UI image. Awake looks up only the one isASpriteRenderer selects, so that
 * flag must be set before then.
 */
#include "app/ui/SpriteCharacterPicker.h"

#include <algorithm>

#include "app/ui/PlayerLook.h"
#include "platform/engine/Transform.h"

namespace {

// Below this squared length an entry's scale is left unset.
constexpr float MIN_SQR_SCALE = 0.001f;

}  // namespace

void SpriteCharacterPicker::Awake() {
  if (isASpriteRenderer)
    _spriteRenderer = GetComponent<platform::render::SpriteRenderer>();
  else
    _image = GetComponent<platform::ui::Image>();
}

void SpriteCharacterPicker::OnEnable() {
  if (updatesAtStart) SetSprite();
}

void SpriteCharacterPicker::Start() {
  if (updatesAtStart) SetSprite();
}

void SpriteCharacterPicker::SetSprite() {
  const PlayerLook look = PlayerLook::Of(mateVersion);
  auto entry = std::find_if(spritesList.begin(), spritesList.end(), [&look](const SpriteColorCharacterData& data) {
    return data.color == look.color && data.character == look.character;
  });
  if (entry == spritesList.end()) return;
  if (isASpriteRenderer) {
    if (_spriteRenderer) _spriteRenderer->SetSprite(entry->sprite);
  } else if (_image) {
    _image->SetSprite(entry->sprite);
  }
  // The bound is on the squared length, so it equals a length of about 0.032; a scale of (1, 1, 1)
  // gives 3 and is applied.
  if (entry->scale.SqrMagnitude() > MIN_SQR_SCALE) GetTransform().SetLocalScale(entry->scale);
}
