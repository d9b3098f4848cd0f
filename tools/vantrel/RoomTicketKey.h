#pragma once

#include <iosfwd>
#include <string>

// The key the backend signs room join tickets with and the room server checks them against: the
// environment's VANTREL_ROOM_TICKET_KEY, or the built-in test key (with a warning on out), so that a
// backend and a room server started on one machine agree without setup.
std::string RoomTicketKey(std::ostream& out);

// Unix seconds of the host's wall clock, for the tickets' expiry.
double WallClockUnixSeconds();
