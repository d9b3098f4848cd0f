#pragma once

#include <iosfwd>
#include <string>

// The key the backend signs room join tickets with and the room server checks them against:
// VANTREL_ROOM_TICKET_KEY when set (the same on both servers, at least 16 bytes). Without it, a server
// may listen on loopback only (it says so on out), and both servers of one machine share the key in
// room-ticket-key of the user's data folder, made by the first to start. Throws std::invalid_argument
// for a host beyond loopback without the setting, or for a key file that is not a key only its owner
// can read.
std::string RoomTicketKey(const std::string& host, std::ostream& out);

// Unix seconds of the host's wall clock, for the tickets' expiry.
double WallClockUnixSeconds();
