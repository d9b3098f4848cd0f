/*
 * Serves clients on a simulated network through a single endpoint, whose receiver fills an inbox
 * that Poll hands over and empties.
 */
#include "platform/room/InProcessServerTransport.h"

namespace platform::room {

InProcessServerTransport::InProcessServerTransport(net::NetworkModel& network, std::string name) : network_(network) {
  endpoint_ = network_.AddEndpoint(
      std::move(name), [this](net::Packet&& packet) { inbox_.AddData(packet.from, packet.delivery, packet.bytes); });
}

InProcessServerTransport::~InProcessServerTransport() {
  network_.RemoveEndpoint(endpoint_);
}

void InProcessServerTransport::Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) {
  // A client that went away leaves nothing to send to.
  if (!network_.HasEndpoint(connection)) return;
  network_.Send(endpoint_, connection, delivery, {bytes.begin(), bytes.end()});
}

// Nothing to release: a connection is only the client's endpoint id, and no state is kept here for
// it.
void InProcessServerTransport::Close(ConnectionId) {}

void InProcessServerTransport::Poll(TransportInbox& out) {
  out.AddAll(inbox_);
  inbox_.Clear();
}

}  // namespace platform::room
