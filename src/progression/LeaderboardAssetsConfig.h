#pragma once

#include "platform/json/OrderedMap.h"
#include "platform/render/Sprite.h"
#include "progression/LeaderboardAssets.h"
#include "progression/LeaderboardBracket.h"

// The leaderboard panel's images: per bracket, and the two row backgrounds.
struct LeaderboardAssetsConfig {
  platform::OrderedMap<LeaderboardBracket, ::LeaderboardAssets> LeaderboardAssets;
  // Every row but the current duo's.
  platform::render::SpritePtr LeaderboardEntryBackgroundRandom;
  platform::render::SpritePtr LeaderboardEntryBackgroundDuo;
};
