#include "RoomTicketKey.h"

#include <chrono>
#include <cstdlib>
#include <ostream>

#include "platform/backend/BackendConfig.h"

std::string RoomTicketKey(std::ostream& out) {
  if (const char* key = std::getenv("VANTREL_ROOM_TICKET_KEY"); key && *key) return key;
  out << "warning: room join tickets use the built-in test key; set VANTREL_ROOM_TICKET_KEY (the same on the "
         "backend and the room server) outside a test machine"
      << std::endl;
  return platform::backend::DEFAULT_ROOM_TICKET_KEY;
}

double WallClockUnixSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
