#include "platform/room/InProcessServerTransport.h"

namespace platform::room {

InProcessServerTransport::InProcessServerTransport(net::NetworkModel& network, std::string name) : network_(network) {
  endpoint_ = network_.AddEndpoint(std::move(name), [this](net::Packet&& packet) {
    TransportEvent event;
    event.kind = TransportEvent::Kind::Data;
    event.connection = packet.from;
    event.delivery = packet.delivery;
    event.bytes = std::move(packet.bytes);
    inbox_.push_back(std::move(event));
  });
}

InProcessServerTransport::~InProcessServerTransport() {
  network_.RemoveEndpoint(endpoint_);
}

void InProcessServerTransport::Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) {
  // A client that went away leaves nothing to send to.
  if (!network_.HasEndpoint(connection)) return;
  network_.Send(endpoint_, connection, delivery, {bytes.begin(), bytes.end()});
}

void InProcessServerTransport::Close(ConnectionId) {}

void InProcessServerTransport::Poll(std::vector<TransportEvent>& out) {
  for (auto& event : inbox_) out.push_back(std::move(event));
  inbox_.clear();
}

}  // namespace platform::room
