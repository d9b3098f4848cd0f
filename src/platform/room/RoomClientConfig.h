#pragma once

#include <cstddef>

#include "platform/room/RoomService.h"

namespace platform::room {

struct RoomClientConfig {
  // The server silent this long (no message at all) ends the connection.
  double peerTimeout = 5.0;
  // An attempt not joined within this long fails.
  double connectTimeout = 10.0;
  double pingInterval = 0.5;
  std::size_t maxMessageBytes = 32 * 1024;
  std::size_t maxTextBytes = 4096;
  // Largest clock correction, in seconds per second.
  double maxClockSlew = 0.1;

  // Throws std::invalid_argument naming the bad field.
  void Validate() const;
};

struct RoomConnectOptions {
  // Empty: the device's own provider (RoomService), or no ticket when it has none.
  JoinTicketProvider ticketProvider;
};

}  // namespace platform::room
