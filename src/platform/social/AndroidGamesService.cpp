#include "platform/social/AndroidGamesService.h"

#include <stdexcept>

#include "platform/backend/Hmac.h"

namespace platform::social {

AndroidGamesService::AndroidGamesService(std::uint64_t seed) : random_(seed) {}

void AndroidGamesService::AddAccount(const std::string& accountId, const std::string& userName) {
  if (accountId.empty()) throw std::invalid_argument("AndroidGamesService::AddAccount : empty account id");
  std::lock_guard lock(mutex_);
  accounts_[accountId] = {accountId, userName};
}

std::optional<AndroidGamesAccount> AndroidGamesService::FindAccount(const std::string& accountId) const {
  std::lock_guard lock(mutex_);
  auto found = accounts_.find(accountId);
  if (found == accounts_.end()) return std::nullopt;
  return found->second;
}

std::string AndroidGamesService::IssueServerAuthCode(const std::string& accountId, double now) {
  std::lock_guard lock(mutex_);
  if (!accounts_.contains(accountId))
    throw std::invalid_argument("AndroidGamesService::IssueServerAuthCode : unknown account");
  std::string raw;
  for (int i = 0; i < 3; ++i) {
    std::uint64_t word = random_.NextULong();
    raw.append(reinterpret_cast<const char*>(&word), sizeof word);
  }
  std::string code = "4/" + backend::ToHex(raw);
  codes_[code] = {accountId, now + CODE_LIFETIME, false};
  return code;
}

std::optional<std::string> AndroidGamesService::RedeemServerAuthCode(const std::string& code, double now) {
  std::lock_guard lock(mutex_);
  auto found = codes_.find(code);
  if (found == codes_.end() || found->second.used || now > found->second.expires) return std::nullopt;
  found->second.used = true;
  return found->second.accountId;
}

}  // namespace platform::social
