#pragma once

#include <string>
#include <string_view>

namespace platform::backend {

// Tickets that let a player into one room for a short time, signed by the backend with a key it
// shares with the room server. Text form: "<room hex>.<player id>.<expiry unix seconds>.<signature hex>".
class RoomJoinTicket {
 public:
  static std::string Sign(std::string_view key, std::string_view roomName, std::string_view playerId,
                          double expiresUnixSeconds);

  // Whether the ticket was signed with the key for this room and is unexpired at now (Unix seconds).
  // On refusal, reason says why; on success, playerId names the admitted player.
  static bool Verify(std::string_view key, std::string_view roomName, std::string_view ticket, double now,
                     std::string& reason, std::string* playerId = nullptr);

  // What a room server sends beside a pass it asks the backend about, proving it holds the key.
  static std::string CheckProof(std::string_view key, std::string_view roomName, std::string_view ticket);
};

}  // namespace platform::backend
