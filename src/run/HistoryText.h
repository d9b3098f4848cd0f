#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text form in which the road's lists travel between devices: the entries joined with
// SegmentsManager::HISTORY_SEPARATOR. Entries never hold the separator (the road configuration refuses it).
struct HistoryText {
  // The entries joined; an empty list gives the empty text.
  static std::string Join(const std::vector<std::string>& entries);
  // The text split at every separator, empty pieces kept (";" gives two empty entries); the empty text
  // gives an empty list.
  static std::vector<std::string> Split(const std::string& text);
  // The text split at every occurrence of the separator, empty pieces kept: n separators give n + 1 pieces.
  static std::vector<std::string> SplitAt(const std::string& text, std::string_view separator);
};
