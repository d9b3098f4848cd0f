#pragma once

#include <functional>

#include "platform/room/RoomTransport.h"

namespace platform::room {

// A client's end over a NetworkModel: its own endpoint, added on Open and removed on Close.
class InProcessClientTransport : public ClientTransport {
 public:
  // onOpened learns the endpoint of each opening (the harness applies per-device conditions).
  InProcessClientTransport(net::NetworkModel& network, net::EndpointId server, std::string name,
                           std::function<void(net::EndpointId)> onOpened = {});
  ~InProcessClientTransport() override;

  net::EndpointId Endpoint() const { return endpoint_; }

  void Open() override;
  void Send(Delivery delivery, std::vector<std::uint8_t> bytes) override;
  void Close() override;
  void Poll(std::vector<TransportEvent>& out) override;

 private:
  net::NetworkModel& network_;
  net::EndpointId server_;
  std::string name_;
  std::function<void(net::EndpointId)> onOpened_;
  net::EndpointId endpoint_ = net::NO_ENDPOINT;
  std::vector<TransportEvent> inbox_;
};

}  // namespace platform::room
