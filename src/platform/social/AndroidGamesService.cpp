/*
 * Keeps accounts and their one-time auth codes in two maps under one mutex: an account must be
 * added before a code is issued for it, and redeeming turns that code back into the account id.
 */
#include "platform/social/AndroidGamesService.h"

#include <stdexcept>

#include "platform/net/Hmac.h"

namespace platform::social {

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
  std::string code = "4/" + net::ToHex(net::OsEntropy(32));
  codes_[code] = {accountId, now + CODE_LIFETIME, false};
  return code;
}

std::optional<std::string> AndroidGamesService::RedeemServerAuthCode(const std::string& code, double now) {
  // Lookup and marking share one lock, so of two simultaneous redemptions just one succeeds.
  std::lock_guard lock(mutex_);
  auto found = codes_.find(code);
  // A code issued at 1000 still redeems at 1300 but not at 1300.5.
  if (found == codes_.end() || found->second.used || now > found->second.expires) return std::nullopt;
  found->second.used = true;
  return found->second.accountId;
}

}  // namespace platform::social
