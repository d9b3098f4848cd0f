#pragma once

#include <mutex>
#include <set>

#include "platform/room/RoomTransport.h"
#include "platform/room/TransportInbox.h"

namespace platform::room {

// The server's end over a NetworkModel: one endpoint; a connection is a client's endpoint.
// The network model's receiver only queues; the server takes the queue in Poll.
class InProcessServerTransport : public ServerTransport {
 public:
  InProcessServerTransport(net::NetworkModel& network, std::string name = "room-server");
  ~InProcessServerTransport() override;

  net::EndpointId Endpoint() const { return endpoint_; }

  void Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) override;
  void Close(ConnectionId connection) override;
  void Poll(TransportInbox& out) override;

 private:
  net::NetworkModel& network_;
  net::EndpointId endpoint_;
  TransportInbox inbox_;
};

}  // namespace platform::room
