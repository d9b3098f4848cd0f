/*
 * Gives each disconnect reason a short fixed text.
 */
#include "platform/room/DisconnectReason.h"

namespace platform::room {

const char* ToString(DisconnectReason reason) {
  switch (reason) {
    case DisconnectReason::Wanted: return "wanted";
    case DisconnectReason::Refused: return "refused";
    case DisconnectReason::Failed: return "failed";
    case DisconnectReason::TimedOut: return "timed out";
    case DisconnectReason::Dropped: return "dropped";
    case DisconnectReason::Malformed: return "malformed";
  }
  // Reached only by a value outside the listed reasons, such as one cast from a raw byte.
  return "?";
}

}  // namespace platform::room
