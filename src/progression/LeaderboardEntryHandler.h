#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// One row of the leaderboard panel.
class LeaderboardEntryHandler : public platform::Component {
 public:
  struct LeaderboardEntryData {
    platform::render::SpritePtr BadgeSprite;
    platform::render::SpritePtr ButtonSprite;
    platform::render::SpritePtr BackgroundSprite;
    std::int32_t RankPosition = 0;
    std::string Player1Name;
    std::string Player2Name;
    std::int32_t Score = 0;
    bool IsCurrentMate = false;
    bool IsPlayerEntry = false;
  };

  platform::Ref<platform::ui::Image> _badgeImage;
  platform::Ref<platform::ui::Image> _buttonImage;
  platform::Ref<platform::ui::Image> _backgroundImage;
  platform::Ref<platform::ui::Text> _rankPositionText;
  platform::Ref<platform::ui::Text> _playerNamesText;
  platform::Ref<platform::ui::Text> _scoreText;

  // Names the row's object and fills its images and texts. Names are shown as typed, markup included.
  void SetLeaderboardEntryData(const LeaderboardEntryData& data);

  // The names text: the player's own row highlights both names with the current mate, else only its own.
  static std::string PlayerNamesText(const LeaderboardEntryData& data);
};
