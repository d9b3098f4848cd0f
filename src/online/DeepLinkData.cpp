#include "online/DeepLinkData.h"

std::optional<std::string> DeepLinkData::Parameter(const std::string& name) const {
  for (const auto& [key, value] : Parameters) {
    if (key == name) return value;
  }
  return std::nullopt;
}

bool DeepLinkData::TryGetInviteCode(std::string& code) const {
  code.clear();
  if (Command != "invite") return false;
  const auto value = Parameter("code");
  if (!value) return false;
  const auto cleaned = CleanInviteCode(*value);
  if (!cleaned) return false;
  code = *cleaned;
  return true;
}

std::optional<std::string> DeepLinkData::CleanInviteCode(const std::string& text) {
  const char* const blanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(blanks);
  std::string code;
  for (char c : text.substr(first, last - first + 1)) {
    if (static_cast<unsigned char>(c) < 0x80) code += c;
  }
  if (code.size() != 6) return std::nullopt;
  return code;
}
