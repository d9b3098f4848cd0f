#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A link read into its command and its parameters (names compared case-sensitively).
struct DeepLinkData {
  std::string Command;
  std::vector<std::pair<std::string, std::string>> Parameters;

  // The parameter's value, or none.
  std::optional<std::string> Parameter(const std::string& name) const;
  // True with the cleaned "code" parameter when this is an "invite" carrying a usable code.
  bool TryGetInviteCode(std::string& code) const;

  // A code as a typed one is cleaned: blanks trimmed at both ends, characters outside ASCII removed;
  // none unless exactly six characters remain.
  static std::optional<std::string> CleanInviteCode(const std::string& text);
};
