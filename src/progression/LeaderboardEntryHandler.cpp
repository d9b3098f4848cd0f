/*
 * Turns the data of one row into what the panel shows. SetLeaderboardEntryData fills the images
 * and texts that are set and takes the names line from PlayerNamesText, which escapes the names
 * and then adds the highlight.
 */
#include "progression/LeaderboardEntryHandler.h"

#include "app/common/QyrStyle.h"
#include "app/common/RichTextExtensionMethods.h"
#include "app/common/StringExtensionMethods.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RichText.h"

using platform::ui::RichText;

std::string LeaderboardEntryHandler::PlayerNamesText(const LeaderboardEntryData& data) {
  // Escaping has to come before styling; done afterwards, it would also escape the style's own
  // markup.
  std::string first = RichText::Escape(data.Player1Name);
  std::string second = RichText::Escape(data.Player2Name);
  if (!data.IsPlayerEntry) return first + " & " + second;
  if (data.IsCurrentMate) {
    return RichTextExtensionMethods::WithStyle(first + " & " + second, QyrStyle::Feature_Body_Highlighted);
  }
  // Only the first name is highlighted here, so in the player's own rows Player1Name must be the
  // player and Player2Name the mate.
  return RichTextExtensionMethods::WithStyle(first, QyrStyle::Feature_Body_Highlighted) + " & " + second;
}

void LeaderboardEntryHandler::SetLeaderboardEntryData(const LeaderboardEntryData& data) {
  GetSceneObject().SetName("Rank " + std::to_string(data.RankPosition) + " - " + data.Player1Name + " & " +
                           data.Player2Name + " - " + std::to_string(data.Score));
  if (_badgeImage) _badgeImage->SetSprite(data.BadgeSprite);
  if (_buttonImage) _buttonImage->SetSprite(data.ButtonSprite);
  if (_backgroundImage) _backgroundImage->SetSprite(data.BackgroundSprite);
  if (_rankPositionText) _rankPositionText->SetText(std::to_string(data.RankPosition));
  if (_playerNamesText) _playerNamesText->SetText(PlayerNamesText(data));
  if (_scoreText) _scoreText->SetText(StringExtensionMethods::FormatWithSpaceSeparators(data.Score));
}
