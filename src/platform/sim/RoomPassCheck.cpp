/*
 * Builds the function that decides whether a player may enter a room. A ticket is first verified
 * locally with the key; one that passes goes to the backend with a proof, and ReadAnswer turns the
 * response into an admission or a refusal with a reason. Refusals made before the backend is asked
 * reply at once, the others when the transport calls back.
 */
#include "platform/sim/RoomPassCheck.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>

#include "platform/backend/RoomJoinTicket.h"
#include "platform/json/JsonTypes.h"

namespace platform::sim {
namespace {

// The backend's answer to CheckRoomJoinTicket about the pass of player.
room::AdmissionAnswer ReadAnswer(const std::optional<backend::BackendResponse>& response, const std::string& player) {
  if (!response) return {.reason = "the backend did not answer the pass check"};
  // With exceptions turned off, a malformed body parses to a discarded value, which fails the
  // object test below.
  const Json envelope = Json::parse(response->body, nullptr, false);
  if (!envelope.is_object()) return {.reason = "the backend's pass check answer is not JSON"};
  const Json none;
  auto text = [&](const char* name) {
    const Json& value = envelope.contains(name) ? envelope[name] : none;
    return value.is_string() ? value.get<std::string>() : std::string();
  };
  if (response->status != 200) return {.reason = text("error") + ": " + text("errorMessage")};
  const Json& data = envelope.contains("data") ? envelope["data"] : none;
  const Json& players = data.is_object() && data.contains("Players") ? data["Players"] : none;
  // A room has at most two players here. An empty list passes this test but is refused below,
  // where the pass's player is not found.
  if (!players.is_array() || players.size() > 2) return {.reason = "the backend's pass check answer names no players"};
  room::AdmissionAnswer answer{.admitted = true, .player = player};
  for (const auto& id : players) {
    if (!id.is_string()) return {.reason = "the backend's pass check answer names no players"};
    answer.roomPlayers.push_back(id.get<std::string>());
  }
  if (std::ranges::find(answer.roomPlayers, player) == answer.roomPlayers.end())
    return {.reason = "the backend no longer counts the pass's player among the room's"};
  return answer;
}

}  // namespace

room::AdmissionCheck RoomPassCheck::Make(std::string key, std::function<double()> clock,
                                         std::shared_ptr<backend::BackendTransport> backend) {
  if (key.size() < 16) throw std::invalid_argument("RoomPassCheck : the key must be at least 16 bytes");
  if (!clock) throw std::invalid_argument("RoomPassCheck : a clock is required");
  if (!backend) throw std::invalid_argument("RoomPassCheck : a backend transport is required");
  // Shared by copies of the returned function and by callbacks still waiting, so they all count
  // against one limit.
  auto pending = std::make_shared<std::atomic<int>>(0);
  return [key = std::move(key), clock = std::move(clock), backend = std::move(backend), pending](
             const std::string& roomName, const std::string& ticket, room::AdmissionReply reply) {
    std::string reason;
    std::string player;
    if (!backend::RoomJoinTicket::Verify(key, roomName, ticket, clock(), reason, &player))
      return reply({.reason = reason});
    // fetch_add returns the count before this check: 63 lets it in as the 64th, while 64 refuses
    // it and the decrement takes the addition back.
    if (pending->fetch_add(1) >= MAX_PENDING) {
      --*pending;
      return reply({.reason = "too many pass checks in progress"});
    }
    const Json body{{"RoomName", roomName},
                    {"Ticket", ticket},
                    {"Proof", backend::RoomJoinTicket::CheckProof(key, roomName, ticket)}};
    backend->Send({.call = "CheckRoomJoinTicket", .body = body.dump()},
                  [pending, player, reply = std::move(reply)](const std::optional<backend::BackendResponse>& response) {
                    // The slot is released before the reply, so a new check started from within
                    // the reply can use it.
                    --*pending;
                    reply(ReadAnswer(response, player));
                  });
  };
}

}  // namespace platform::sim
