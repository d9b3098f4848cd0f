/*
 * Gives a client its own endpoint on a simulated network and queues what arrives there until Poll
 * moves it out. Open replaces any earlier endpoint, and the destructor closes the last one.
 */
#include "platform/room/InProcessClientTransport.h"

namespace platform::room {

InProcessClientTransport::InProcessClientTransport(net::NetworkModel& network, net::EndpointId server, std::string name,
                                                   std::function<void(net::EndpointId)> onOpened)
    : network_(network), server_(server), name_(std::move(name)), onOpened_(std::move(onOpened)) {}

InProcessClientTransport::~InProcessClientTransport() {
  Close();
}

void InProcessClientTransport::Open() {
  Close();
  // The receiver captures this, so the endpoint must be removed before the object dies.
  endpoint_ = network_.AddEndpoint(name_, [this](net::Packet&& packet) {
    TransportEvent event;
    event.kind = TransportEvent::Kind::Data;
    event.delivery = packet.delivery;
    event.bytes = std::move(packet.bytes);
    inbox_.push_back(std::move(event));
  });
  if (onOpened_) onOpened_(endpoint_);
  // Datagram-like: nothing to wait for before the first message.
  TransportEvent connected;
  connected.kind = TransportEvent::Kind::Connected;
  inbox_.push_back(std::move(connected));
}

void InProcessClientTransport::Send(Delivery delivery, std::vector<std::uint8_t> bytes) {
  // Messages sent while closed, or once the server's endpoint is gone, are dropped silently.
  if (endpoint_ == net::NO_ENDPOINT || !network_.HasEndpoint(server_)) return;
  network_.Send(endpoint_, server_, delivery, std::move(bytes));
}

void InProcessClientTransport::Close() {
  if (endpoint_ == net::NO_ENDPOINT) return;
  network_.RemoveEndpoint(endpoint_);
  endpoint_ = net::NO_ENDPOINT;
  // Events not yet polled are lost, so a reopened transport starts without leftovers of the
  // previous opening.
  inbox_.clear();
}

void InProcessClientTransport::Poll(std::vector<TransportEvent>& out) {
  for (auto& event : inbox_) out.push_back(std::move(event));
  inbox_.clear();
}

}  // namespace platform::room
