/*
 * Finds a currency's icon with a lookup that leaves the map unchanged.
 */
#include "progression/RewardTypeSpriteMapper.h"

platform::render::SpritePtr RewardTypeSpriteMapper::GetRewardSprite(CurrencyType type) const {
  const auto it = RewardTypeSprites.find(type);
  return it == RewardTypeSprites.end() ? nullptr : it->second;
}
