#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/LeaderboardEntryHandler.h"

// One bracket section of the leaderboard panel: its banner, badge and title, and its rows.
class LeaderboardBracketHandler : public platform::Component {
 public:
  platform::Ref<platform::ui::Image> _bannerImage;
  platform::Ref<platform::ui::Image> _badgeImage;
  platform::Ref<platform::ui::Text> _bracketText;
  // The template a row is built from; its root carries a LeaderboardEntryHandler.
  std::string _leaderboardEntryPrefab;
  platform::Ref<platform::SceneObject> _leaderboardEntryParent;

  // A new row from the template under the entry parent; none (logged) when the template gives no row.
  platform::Ref<LeaderboardEntryHandler> AddBracketEntry();
  // Every object under the entry parent goes: at once out of the layout, destroyed at the end of the frame.
  void ClearBracketEntries();
  void SetBannerSprite(platform::render::SpritePtr sprite);
  void SetBadgeSprite(platform::render::SpritePtr sprite);
  void SetBracketText(const std::string& text);
};
