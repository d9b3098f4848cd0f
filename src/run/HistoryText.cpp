/*
 * Turns lists of road entries into one text and back, both directions using the same separator
 * constant so that they stay in step.
 */
#include "run/HistoryText.h"

#include "run/SegmentsManager.h"

std::string HistoryText::Join(const std::vector<std::string>& entries) {
  std::string text;
  // The separator goes before every entry but the first, so none trails.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += SegmentsManager::HISTORY_SEPARATOR;
    text += entries[i];
  }
  return text;
}

std::vector<std::string> HistoryText::Split(const std::string& text) {
  if (text.empty()) return {};
  return SplitAt(text, SegmentsManager::HISTORY_SEPARATOR);
}

// With ";" the text "a;;b" gives "a", "" and "b". The separator must not be empty, as start
// advances by its length.
std::vector<std::string> HistoryText::SplitAt(const std::string& text, std::string_view separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return pieces;
    start = at + separator.size();
  }
}
