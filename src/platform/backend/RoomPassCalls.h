#pragma once

#include "platform/backend/BackendCallTable.h"

namespace platform::backend {

// Room passes: signed for a room's owner or mate, and checked again by room servers against the pairing as it now
// stands.
class RoomPassCalls {
 public:
  static void Register(BackendCallTable& calls, BackendServices& services);
};

}  // namespace platform::backend
