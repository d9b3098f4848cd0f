#pragma once

#include <map>
#include <string>

#include "platform/engine/Color.h"
#include "platform/render/Sprite.h"
#include "progression/MissionObjectiveType.h"

// The look of the mission banners: an icon per objective type, and the in-progress and completed looks.
class MissionBannerConfig {
 public:
  std::map<MissionObjectiveType, platform::render::SpritePtr> _missionTypes;
  platform::render::SpritePtr InProgressTypeBackgroundSprite;
  platform::render::SpritePtr CompletedTypeBackgroundSprite;
  platform::Color InProgressTextColor{1, 1, 1, 1};
  platform::render::SpritePtr InProgressBannerSprite;
  platform::Color CompletedTextColor{38 / 255.f, 6 / 255.f, 45 / 255.f, 1};
  platform::render::SpritePtr CompletedBannerSprite;
  // The placeholder in a mission's wording that receives its progress.
  std::string ObjectiveTextProgressReplacementKey = "{ObjectiveProgress}";

  // Null for a type without an icon.
  platform::render::SpritePtr GetSpriteForType(MissionObjectiveType type) const;
};
