#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace platform::room {

// Decides whether a client may join a room; fills reason when it refuses.
using AdmissionCheck =
    std::function<bool(const std::string& roomName, const std::string& joinTicket, std::string& reason)>;

struct RoomServerConfig {
  // A joined client silent this long is dropped (seconds).
  double peerTimeout = 5.0;
  // A connection that never says hello is dropped after this long.
  double helloTimeout = 5.0;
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
