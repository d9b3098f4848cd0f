#pragma once

#include <map>

#include "app/common/CurrencyType.h"
#include "platform/render/Sprite.h"

// The icon of each kind of reward currency.
class RewardTypeSpriteMapper {
 public:
  std::map<CurrencyType, platform::render::SpritePtr> RewardTypeSprites;

  // Null for a currency without an icon.
  platform::render::SpritePtr GetRewardSprite(CurrencyType type) const;
};
