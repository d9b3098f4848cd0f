#pragma once

#include "platform/render/Sprite.h"

// The images of one bracket.
struct LeaderboardAssets {
  platform::render::SpritePtr BannerSprite;
  platform::render::SpritePtr BadgeSprite;
  platform::render::SpritePtr ButtonSprite;
};
