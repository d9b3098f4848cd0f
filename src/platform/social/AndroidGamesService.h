#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform::social {

struct AndroidGamesAccount {
  std::string accountId;
  std::string userName;
};

// The Android games account system: the host creates accounts; a signed-in device receives
// one-time server auth codes bound to its account, which the backend redeems. Codes come from
// OS entropy, so one code tells nothing of another. Thread-safe.
class AndroidGamesService {
 public:
  static constexpr double CODE_LIFETIME = 300;

  // Adds or renames an account.
  void AddAccount(const std::string& accountId, const std::string& userName);
  std::optional<AndroidGamesAccount> FindAccount(const std::string& accountId) const;
  // A fresh code for the account, valid CODE_LIFETIME s from now; throws std::invalid_argument for an unknown account.
  std::string IssueServerAuthCode(const std::string& accountId, double now);
  // The account behind a code, once: an unknown, expired or used code gives none.
  std::optional<std::string> RedeemServerAuthCode(const std::string& code, double now);

 private:
  struct Code {
    std::string accountId;
    double expires = 0;
    bool used = false;
  };
  mutable std::mutex mutex_;
  std::map<std::string, AndroidGamesAccount> accounts_;
  std::map<std::string, Code> codes_;
};

}  // namespace platform::social
