/*
 * Supplies the room client with join tickets by asking the backend client for one per room name.
 * Both outcomes reach the caller through done, with either the ticket or a reason.
 */
#include "platform/sim/RoomTicketProvider.h"

#include "platform/backend/BackendClient.h"

namespace platform::sim {

room::JoinTicketProvider MakeRoomTicketProvider() {
  return [](const std::string& roomName, std::function<void(room::JoinTicketResult)> done) {
    // Current() is looked up on each request, not when the provider is made, so the request goes
    // through the client current at that time.
    backend::BackendClient::Current().Call("GetRoomJoinTicket", Json{{"RoomName", roomName}},
                                           [done = std::move(done)](const backend::BackendResult& result) {
                                             if (!result.Ok()) {
                                               done({.ok = false, .reason = result.error->Report()});
                                               return;
                                             }
                                             const auto ticket = result.data->find("Ticket");
                                             // The type is tested as well as the presence, since
                                             // get<std::string>() throws on a value that is not a
                                             // string.
                                             if (ticket != result.data->end() && ticket->is_string())
                                               done({.ok = true, .ticket = ticket->get<std::string>()});
                                             else
                                               done({.ok = false, .reason = "the join-ticket reply holds no ticket"});
                                           });
  };
}

}  // namespace platform::sim
