#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/room/RoomTransport.h"

namespace platform::room {

struct JoinTicketResult {
  bool ok = false;
  std::string ticket;
  std::string reason;  // when refused
};
// Fetches a join ticket for a room and calls done once, on any thread, now or later.
using JoinTicketProvider = std::function<void(const std::string& roomName, std::function<void(JoinTicketResult)> done)>;

// Per device: how its room clients reach the room server and get their join tickets. The host
// sets them (the duo harness to the in-process network, the tool to UDP; tickets from the
// device's backend client); a client without a transport fails to connect.
class RoomService {
 public:
  using TransportFactory = std::function<std::unique_ptr<ClientTransport>()>;

  // The current device's service.
  static RoomService& Current();

  void SetTransportFactory(TransportFactory factory) { factory_ = std::move(factory); }
  bool HasTransport() const { return static_cast<bool>(factory_); }
  // A new transport, or null when none is set.
  std::unique_ptr<ClientTransport> MakeTransport() const { return factory_ ? factory_() : nullptr; }

  // Used by every connection whose options bring no provider of their own.
  void SetTicketProvider(JoinTicketProvider provider) { ticketProvider_ = std::move(provider); }
  const JoinTicketProvider& TicketProvider() const { return ticketProvider_; }

 private:
  TransportFactory factory_;
  JoinTicketProvider ticketProvider_;
};

}  // namespace platform::room
