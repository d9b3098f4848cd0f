#pragma once

#include "platform/room/RoomService.h"

namespace platform::sim {

// Fetches room join tickets through the calling device's backend client: a refusal (not signed in,
// not the room's owner or mate) ends the room attempt with the backend's report as its reason.
room::JoinTicketProvider MakeRoomTicketProvider();

}  // namespace platform::sim
