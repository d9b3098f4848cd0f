/*
 * Finds its image in Awake, then sets the picture once in Start; an undefined colour gets Bob's.
 */
#include "run/HudSprite.h"

#include "online/PlayersManager.h"

void HudSprite::Awake() {
  _image = GetComponent<platform::ui::Image>();
}

void HudSprite::Start() {
  if (!_image) return;
  const bool blue = PlayersManager::Instance().GetLocalPlayerColor() == PlayerColor::Blue;
  _image->SetSprite(blue ? aliceSprite : bobSprite);
}
