/*
 * Issues and checks identity tokens that carry their own proof, so no issued token is stored. The
 * signature covers the player id and expiry, and verification recomputes it with the same key
 * before reading either field. The mutex guards the player map, while the key stays unchanged
 * after construction.
 */
#include "platform/social/IphoneGamesService.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/net/Hmac.h"

namespace platform::social {

IphoneGamesService::IphoneGamesService(std::string signingKey) : key_(std::move(signingKey)) {
  if (key_.size() < 16) throw std::invalid_argument("IphoneGamesService : the signing key must be at least 16 bytes");
}

void IphoneGamesService::AddPlayer(const std::string& playerId, const std::string& userName) {
  if (playerId.empty()) throw std::invalid_argument("IphoneGamesService::AddPlayer : empty player id");
  std::lock_guard lock(mutex_);
  players_[playerId] = {playerId, userName};
}

std::optional<IphoneGamesPlayer> IphoneGamesService::FindPlayer(const std::string& playerId) const {
  std::lock_guard lock(mutex_);
  auto found = players_.find(playerId);
  if (found == players_.end()) return std::nullopt;
  return found->second;
}

std::string IphoneGamesService::IssueIdentityToken(const std::string& playerId, double now) const {
  // FindPlayer takes the mutex itself, so it must not be held here: std::mutex is not recursive.
  if (!FindPlayer(playerId)) throw std::invalid_argument("IphoneGamesService::IssueIdentityToken : unknown player");
  // Flooring gives whole seconds: issued at 1000.7, the token carries 1600.
  std::string payload =
      net::ToHex(playerId) + "." + std::to_string(static_cast<long long>(std::floor(now + TOKEN_LIFETIME)));
  return payload + "." + net::ToHex(net::HmacSha256(key_, "identity:" + payload));
}

bool IphoneGamesService::VerifyIdentityToken(const std::string& token, const std::string& playerId, double now,
                                             std::string& reason) const {
  auto first = token.find('.');
  // A further dot falls into the signature part, which then cannot equal a hex string.
  auto second = first == std::string::npos ? std::string::npos : token.find('.', first + 1);
  if (token.empty() || token.size() > 2048 || second == std::string::npos) {
    reason = "malformed identity token";
    return false;
  }
  std::string payload = token.substr(0, second);
  if (!net::ConstantTimeEquals(token.substr(second + 1), net::ToHex(net::HmacSha256(key_, "identity:" + payload)))) {
    reason = "identity token signature invalid";
    return false;
  }
  std::string named;
  if (!net::FromHex(token.substr(0, first), named) || named != playerId) {
    reason = "identity token names another player";
    return false;
  }
  long long expires = 0;
  const char* begin = token.data() + first + 1;
  const char* end = token.data() + second;
  auto [stop, error] = std::from_chars(begin, end, expires);
  // The whole field must be a number; an expiry of 1600 still passes at 1600.0, and unparsable
  // text is reported as expired too.
  if (error != std::errc() || stop != end || now > static_cast<double>(expires)) {
    reason = "identity token expired";
    return false;
  }
  // Success leaves reason as the caller passed it.
  return true;
}

}  // namespace platform::social
