/*
 * Finds link parameters and draws an invite code from them, passing the "code" value through
 * CleanInviteCode.
 */
#include "online/DeepLinkData.h"

#include "app/common/StringExtensionMethods.h"

std::optional<std::string> DeepLinkData::Parameter(const std::string& name) const {
  for (const auto& [key, value] : Parameters) {
    if (key == name) return value;
  }
  return std::nullopt;
}

bool DeepLinkData::TryGetInviteCode(std::string& code) const {
  // Clearing first means a caller that ignores the result gets an empty code, not its old text.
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
  std::string code = StringExtensionMethods::TrimmedAscii(text);
  // Five or seven remaining characters are refused, not padded or cut.
  if (code.size() != 6) return std::nullopt;
  return code;
}
