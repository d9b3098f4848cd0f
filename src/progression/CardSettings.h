/*
 * Bundles the sprites, texts and quantity colour that one card is drawn with. Each sprite except
 * the mask, and each text, is paired with an opacity of its own.
 */
#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/render/Sprite.h"

// One look of the reward card. Alphas are 0 to 1; the texts are localisation keys.
struct CardSettings {
  bool IsInteractable = false;
  platform::render::SpritePtr CardMask;
  platform::render::SpritePtr CardContentBackground;
  float CardContentBackgroundAlpha = 1;
  // Kept apart from the effect's sprite and alpha, so the effect stays off until this is set, even
  // with both filled in.
  bool UseCardContentEffect = false;
  platform::render::SpritePtr CardContentEffect;
  float CardContentEffectAlpha = 1;
  platform::render::SpritePtr ContentImage;
  float ContentImageAlpha = 1;
  platform::Color QuantityTextColor = platform::Color::White();
  platform::render::SpritePtr Stamp;
  float StampAlpha = 1;
  platform::render::SpritePtr CardShadow;
  float CardShadowAlpha = 1;
  platform::render::SpritePtr CardFrame;
  float CardFrameAlpha = 1;
  std::string CardTopText;
  float TopTextAlpha = 1;
  std::string CardBottomText;
  float BottomTextAlpha = 1;
};
