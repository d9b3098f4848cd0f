#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::room {

// What an admission check decided about one hello.
struct AdmissionAnswer {
  bool admitted = false;
  // Why it refused.
  std::string reason;
  // The admitted player; empty when the check names no one. A room holds one connection per player.
  std::string player;
  // The only players the room may hold now; members not listed are dropped. Empty: no limit.
  std::vector<std::string> roomPlayers;
};

// Decides whether a client may join a room. It gives its answer once, at once or later, from any
// thread; the server applies it in its next tick.
using AdmissionReply = std::function<void(AdmissionAnswer)>;
using AdmissionCheck =
    std::function<void(const std::string& roomName, const std::string& joinTicket, AdmissionReply reply)>;

struct RoomServerConfig {
  // A joined client silent this long is dropped (seconds).
  double peerTimeout = 5.0;
  // A connection that never says hello is dropped after this long.
  double helloTimeout = 5.0;
  // A hello whose admission check has not answered this long after it is refused (seconds).
  double admissionTimeout = 5.0;
  // An empty room and its models are kept this long, so a rejoining client finds them.
  double emptyRoomGrace = 30.0;
  std::size_t maxMessageBytes = 32 * 1024;
  std::size_t maxTextBytes = 4096;
  std::size_t maxClientsPerRoom = 16;
  std::size_t maxObjectsPerRoom = 65536;
  std::size_t maxViewsPerRoom = 4096;
  std::size_t maxChildrenPerCollection = 65536;
  // Distinct property ids one model may hold.
  std::size_t maxPropertiesPerModel = 1024;
  // Parts of one client batch held until its final part.
  std::size_t maxPendingBatchBytes = 1024 * 1024;
  // Empty: admit everyone.
  AdmissionCheck admission;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

}  // namespace platform::room
