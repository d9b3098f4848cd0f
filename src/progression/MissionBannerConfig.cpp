/*
 * Looks up the icon of a mission type without adding map entries.
 */
#include "progression/MissionBannerConfig.h"

platform::render::SpritePtr MissionBannerConfig::GetSpriteForType(MissionObjectiveType type) const {
  const auto it = _missionTypes.find(type);
  return it == _missionTypes.end() ? nullptr : it->second;
}
