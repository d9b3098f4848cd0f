#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform::social {

struct IphoneGamesPlayer {
  std::string playerId;
  std::string userName;
};

// The iPhone games account system: the host creates players; a signed-in device receives an
// identity token signed with the service's key naming its player and an expiry, which the
// backend verifies. Token: "<player id hex>.<expiry unix seconds>.<signature hex>". Thread-safe.
class IphoneGamesService {
 public:
  static constexpr double TOKEN_LIFETIME = 600;

  // The key must be at least 16 bytes (std::invalid_argument otherwise).
  explicit IphoneGamesService(std::string signingKey);

  void AddPlayer(const std::string& playerId, const std::string& userName);
  std::optional<IphoneGamesPlayer> FindPlayer(const std::string& playerId) const;
  // Throws std::invalid_argument for an unknown player.
  std::string IssueIdentityToken(const std::string& playerId, double now) const;
  // Whether the token is this service's, unexpired, and names playerId; reason says why not.
  bool VerifyIdentityToken(const std::string& token, const std::string& playerId, double now,
                           std::string& reason) const;

 private:
  std::string key_;
  mutable std::mutex mutex_;
  std::map<std::string, IphoneGamesPlayer> players_;
};

}  // namespace platform::social
