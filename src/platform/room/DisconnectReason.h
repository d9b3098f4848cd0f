#pragma once

#include <cstdint>
#include <string>

namespace platform::room {

enum class DisconnectReason : std::uint8_t {
  Wanted,     // Disconnect()
  Refused,    // the server refused the attempt (admission, version, full)
  Failed,     // the attempt never got through (no transport, no ticket, time-out)
  TimedOut,   // the server went silent
  Dropped,    // the server or the transport ended a joined connection
  Malformed,  // the server sent bytes that do not decode
};
const char* ToString(DisconnectReason reason);

struct DisconnectInfo {
  DisconnectReason reason = DisconnectReason::Wanted;
  std::string message;
  bool wasConnected = false;
  bool Wanted() const { return reason == DisconnectReason::Wanted; }
};

}  // namespace platform::room
