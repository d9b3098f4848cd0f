#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Fills the duo-to-beat widget's texts and picture.
class DuoToBeatWidgetHandler : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> _statementText;
  platform::Ref<platform::ui::Text> _duoNameText;
  platform::Ref<platform::ui::Text> _duoScoreText;
  platform::Ref<platform::ui::Text> _duoRankText;
  platform::Ref<platform::ui::Image> _carImage;
  int _maxDuoNameLength = 20;
  std::string _longNameSuffix = "...";

  // An empty text leaves the title as it is.
  void SetStatement(const std::string& text);
  // The points still missing, digits grouped by spaces.
  void SetScore(int score);
  void SetRank(int rank);
  // "first & second", cut to _maxDuoNameLength characters with the suffix; shown exactly as typed.
  void SetDuoName(const std::string& player1Name, const std::string& player2Name);
  void SetCarSprite(platform::render::SpritePtr sprite);

  // The name as shown, before it goes into the text's markup.
  std::string ShortDuoName(const std::string& player1Name, const std::string& player2Name) const;
};
