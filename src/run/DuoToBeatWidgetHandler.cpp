/*
 * Formats the duo's values and writes them to the widget's texts and image, skipping a reference
 * that is not set. A name is joined, measured in code points, cut if too long and then escaped, so
 * markup typed into it is shown and not applied.
 */
#include "run/DuoToBeatWidgetHandler.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "app/common/StringExtensionMethods.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/RichText.h"

namespace {

// The first count characters; a text that is not well-formed UTF-8 is cut by bytes.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::u32string codePoints;
  if (!platform::DecodeUtf8(text, codePoints)) return text.substr(0, count);
  return platform::EncodeUtf8(std::u32string_view(codePoints).substr(0, count));
}

// Falls back to bytes in the same case as FirstCharacters, so the length test and the cut measure
// a name in one unit.
std::size_t CharacterCount(const std::string& text) {
  std::u32string codePoints;
  return platform::DecodeUtf8(text, codePoints) ? codePoints.size() : text.size();
}

}  // namespace

void DuoToBeatWidgetHandler::SetStatement(const std::string& text) {
  if (!text.empty() && _statementText) _statementText->SetText(text);
}

void DuoToBeatWidgetHandler::SetScore(int score) {
  if (_duoScoreText) _duoScoreText->SetText(StringExtensionMethods::FormatWithSpaceSeparators(score));
}

void DuoToBeatWidgetHandler::SetRank(int rank) {
  if (_duoRankText) _duoRankText->SetText(std::to_string(rank));
}

std::string DuoToBeatWidgetHandler::ShortDuoName(const std::string& player1Name, const std::string& player2Name) const {
  std::string name = player1Name + " & " + player2Name;
  if (CharacterCount(name) <= static_cast<std::size_t>(std::max(_maxDuoNameLength, 0))) return name;
  // The suffix counts towards the limit: with 20 and "..." 17 characters of the name are kept. A
  // limit shorter than the suffix keeps none of the name and leaves the suffix alone.
  const int kept = std::max(_maxDuoNameLength - static_cast<int>(CharacterCount(_longNameSuffix)), 0);
  return FirstCharacters(name, static_cast<std::size_t>(kept)) + _longNameSuffix;
}

void DuoToBeatWidgetHandler::SetDuoName(const std::string& player1Name, const std::string& player2Name) {
  // Escaped after the cut, so the cut never splits an escape and counts what a person reads.
  if (_duoNameText) _duoNameText->SetText(platform::ui::RichText::Escape(ShortDuoName(player1Name, player2Name)));
}

void DuoToBeatWidgetHandler::SetCarSprite(platform::render::SpritePtr sprite) {
  if (_carImage) _carImage->SetSprite(std::move(sprite));
}
