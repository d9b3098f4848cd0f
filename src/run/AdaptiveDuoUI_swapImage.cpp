/*
 * Chooses one of four sprites by character and colour for the image that Awake finds; without an
 * image, UpdateSprite does nothing. The players are read again at each call, so a later enabling
 * picks up a changed character or colour.
 */
#include "run/AdaptiveDuoUI_swapImage.h"

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"

void AdaptiveDuoUI_swapImage::Awake() {
  _image = GetComponent<platform::ui::Image>();
}

void AdaptiveDuoUI_swapImage::UpdateSprite() {
  if (!_image) return;
  const PlayersManager& players = PlayersManager::Instance();
  PlayerColor color = isMate ? players.GetMateColor() : players.GetLocalPlayerColor();
  const PlayerCharacter character = isMate ? players.GetMateSafeCharacter() : players.GetLocalPlayerSafeCharacter();
  if (color == PlayerColor::Undefined) {
    platform::LogError(
        "AdaptiveDuoUI_swapImage::UpdateSprite : playerColor is undefined, using default color instead, but this "
        "should not happen");
    color = PlayerColor::Blue;
  }
  // Every character but Alice gets a boy sprite.
  const bool alice = character == PlayerCharacter::Alice;
  if (color == PlayerColor::Pink)
    _image->SetSprite(alice ? girlPink : boyPink);
  else
    _image->SetSprite(alice ? girlBlue : boyBlue);
}
