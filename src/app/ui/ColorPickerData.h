/*
 * Plain records that tie a player colour, in one case with a character, to the sprites, scale or
 * text colour shown for it. Pickers hold them in lists and search by that key, so order matters
 * only between duplicates.
 */
#pragma once

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "platform/engine/Vector3.h"
#include "platform/gameevents/GameVariable.h"
#include "platform/render/Sprite.h"

// The entries the colour pickers choose from; a picker takes the first entry that matches.

struct BackgroundSpriteData {
  PlayerColor color = PlayerColor::Blue;
  platform::render::SpritePtr spriteNormal;
  platform::render::SpritePtr spritePressed;
};

struct SpriteButtonData {
  PlayerColor color = PlayerColor::Blue;
  platform::render::SpritePtr spriteNormal;
  platform::render::SpritePtr spritePressed;
};

struct SpriteColorData {
  PlayerColor color = PlayerColor::Blue;
  platform::render::SpritePtr sprite;
  // A length near zero leaves the object's own scale as it is.
  platform::Vector3 scale;
};

struct SpriteColorCharacterData {
  PlayerColor color = PlayerColor::Blue;
  PlayerCharacter character = PlayerCharacter::Undefined;
  platform::render::SpritePtr sprite;
  platform::Vector3 scale;
};

struct TextColorData {
  PlayerColor playerColor = PlayerColor::Blue;
  // TextColorPicker leaves its text unchanged when this is null.
  platform::gameevents::ColorVariable* textColor = nullptr;
};
