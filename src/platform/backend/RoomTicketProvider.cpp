/*
 * Asks the backend for a room's join ticket and hands the outcome to the caller's callback, as
 * either the ticket or a reason for its absence.
 */
#include "platform/backend/RoomTicketProvider.h"

#include "platform/backend/BackendClient.h"

namespace platform::backend {

room::JoinTicketProvider MakeRoomTicketProvider() {
  return [](const std::string& roomName, std::function<void(room::JoinTicketResult)> done) {
    // The callback moves into the reply handler, which may run after this lambda has returned.
    BackendClient::Current().Call("GetRoomJoinTicket", Json{{"RoomName", roomName}},
                                  [done = std::move(done)](const BackendResult& result) {
                                    if (!result.Ok()) {
                                      done({.ok = false, .reason = result.error->Report()});
                                      return;
                                    }
                                    // A reply whose ticket is absent or not a string becomes a
                                    // failure result, so the get below runs only on a string.
                                    const auto ticket = result.data->find("Ticket");
                                    if (ticket != result.data->end() && ticket->is_string())
                                      done({.ok = true, .ticket = ticket->get<std::string>()});
                                    else
                                      done({.ok = false, .reason = "the join-ticket reply holds no ticket"});
                                  });
  };
}

}  // namespace platform::backend
