/*
 * Makes and checks room tickets that carry their own data, so Verify needs only the shared key,
 * the room name and the time, with no lookup. Sign appends an HMAC-SHA256 of the payload; Verify
 * recomputes it from the ticket's own parts before it reads room or expiry. CheckProof uses the
 * same key under a different prefix, so its result cannot serve as a ticket signature.
 */
#include "platform/backend/RoomJoinTicket.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/net/Hmac.h"

namespace platform::backend {
namespace {

// Hex keeps dots in a room name from adding parts: "a.b" becomes "612e62". The player id goes in
// as it is, so it must hold no dot, or Verify will not find four parts.
std::string Payload(std::string_view roomName, std::string_view playerId, long long expires) {
  return net::ToHex(roomName) + "." + std::string(playerId) + "." + std::to_string(expires);
}

// Empty parts are kept, so "a..b" gives three. The parts are views into text and must not outlive
// it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

std::string RoomJoinTicket::Sign(std::string_view key, std::string_view roomName, std::string_view playerId,
                                 double expiresUnixSeconds) {
  // Rounding down means a ticket never outlasts the time asked for: 100.9 is signed as 100.
  std::string payload = Payload(roomName, playerId, static_cast<long long>(std::floor(expiresUnixSeconds)));
  return payload + "." + net::ToHex(net::HmacSha256(key, "room-ticket:" + payload));
}

// Refusals set reason and leave playerId untouched; success leaves reason as it was.
bool RoomJoinTicket::Verify(std::string_view key, std::string_view roomName, std::string_view ticket, double now,
                            std::string& reason, std::string* playerId) {
  if (ticket.empty() || ticket.size() > 1024) {
    reason = "no join ticket";
    return false;
  }
  auto parts = Split(ticket, '.');
  if (parts.size() != 4) {
    reason = "malformed join ticket";
    return false;
  }
  std::string payload = std::string(parts[0]) + "." + std::string(parts[1]) + "." + std::string(parts[2]);
  // The comparison takes constant time, so its duration does not reveal how much of a guessed
  // signature matches.
  if (!net::ConstantTimeEquals(parts[3], net::ToHex(net::HmacSha256(key, "room-ticket:" + payload)))) {
    reason = "join ticket signature invalid";
    return false;
  }
  std::string room;
  if (!net::FromHex(parts[0], room) || room != roomName) {
    reason = "join ticket is for another room";
    return false;
  }
  long long expires = 0;
  auto [end, error] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), expires);
  // The number must fill the whole part; "12x" stops early and is refused.
  if (error != std::errc() || end != parts[2].data() + parts[2].size()) {
    reason = "malformed join ticket expiry";
    return false;
  }
  // The expiry second itself still counts: with expiry 100, a now of 100 passes and 100.5 is
  // refused.
  if (now > static_cast<double>(expires)) {
    reason = "join ticket expired";
    return false;
  }
  if (playerId) *playerId = std::string(parts[1]);
  return true;
}

// The hex room name has no dot, so the first dot marks where the ticket text begins and two
// different pairs cannot give the same input.
std::string RoomJoinTicket::CheckProof(std::string_view key, std::string_view roomName, std::string_view ticket) {
  return net::ToHex(net::HmacSha256(key, "room-ticket-check:" + net::ToHex(roomName) + "." + std::string(ticket)));
}

}  // namespace platform::backend
