#include "platform/backend/RoomPassCalls.h"

#include <algorithm>
#include <vector>

#include "platform/backend/BackendData.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/RequestFields.h"
#include "platform/backend/RoomJoinTicket.h"
#include "platform/engine/DateTime.h"
#include "platform/net/Hmac.h"

namespace platform::backend {
namespace {

// The players a room "<code>#…" belongs to: the code's owner, then its mate when paired.
std::vector<std::string> RoomPlayers(BackendData& data, const std::string& roomName) {
  std::vector<std::string> players;
  auto owner = data.FindAccountByShortCode(roomName.substr(0, roomName.find('#')));
  if (!owner) return players;
  players.push_back(owner->id);
  if (auto pairing = data.PairingOf(owner->id)) players.push_back(pairing->MateOf(owner->id));
  return players;
}

Json GetRoomJoinTicket(BackendServices& s, BackendCall& c) {
  std::string room = RequestFields::Text(c.body, "RoomName", 1, 64);
  const std::vector<std::string> players = RoomPlayers(s.data, room);
  if (std::ranges::find(players, c.playerId) == players.end())
    throw BackendCallError(BackendErrorCode::RoomAccessDenied, "the room belongs to neither you nor your mate");
  double expires = c.now + s.config.roomTicketLifetime;
  return Json{{"Ticket", RoomJoinTicket::Sign(s.config.roomTicketKey, room, c.playerId, expires)},
              {"Expires", DateTime::FromUnixSeconds(expires).ToIso8601()}};
}

// The pairing may have changed since the pass was signed: a divorced mate's pass no longer admits.
Json CheckRoomJoinTicket(BackendServices& s, BackendCall& c) {
  std::string room = RequestFields::Text(c.body, "RoomName", 1, 64);
  std::string ticket = RequestFields::Text(c.body, "Ticket", 1, 1024);
  std::string proof = RequestFields::Text(c.body, "Proof", 1, 64);
  if (!net::ConstantTimeEquals(proof, RoomJoinTicket::CheckProof(s.config.roomTicketKey, room, ticket)))
    throw BackendCallError(BackendErrorCode::NotAuthorized, "the check is not signed with the room-ticket key");
  std::string reason;
  std::string player;
  if (!RoomJoinTicket::Verify(s.config.roomTicketKey, room, ticket, c.now, reason, &player))
    throw BackendCallError(BackendErrorCode::RoomAccessDenied, reason);
  std::vector<std::string> players = RoomPlayers(s.data, room);
  if (std::ranges::find(players, player) == players.end())
    throw BackendCallError(BackendErrorCode::RoomAccessDenied,
                           "the pass's player is no longer the room's owner or mate");
  return Json{{"PlayerId", player}, {"Players", players}};
}

}  // namespace

void RoomPassCalls::Register(BackendCallTable& calls, BackendServices& s) {
  calls["GetRoomJoinTicket"] = {[&s](BackendCall& c) { return GetRoomJoinTicket(s, c); }};
  // Asked by room servers, which hold no session: the proof made with the shared key stands for one.
  calls["CheckRoomJoinTicket"] = {[&s](BackendCall& c) { return CheckRoomJoinTicket(s, c); }, false};
}

}  // namespace platform::backend
