/*
 * Runs a single ENet connection to a server, driven by the caller's polling. Opening only starts
 * the handshake; polling then reports the connection, sends what was queued meanwhile and delivers
 * received data. Setup failures are stored and come out of the next poll as a disconnect, while
 * closing discards undelivered events and queued messages. A separate function parses the server
 * address text.
 */
#include "platform/room/EnetClientTransport.h"

#include <enet/enet.h>

#include <charconv>
#include <stdexcept>

#include "platform/room/EnetLibrary.h"

namespace platform::room {

// The library member outlives the destructor body, so ENet is still initialised while the peer is
// reset and the host destroyed.
struct EnetClientTransport::Host {
  EnetLibrary library;
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  ~Host() {
    if (peer) enet_peer_reset(peer);
    if (host) enet_host_destroy(host);
  }
};

EnetClientTransport::EnetClientTransport(std::string host, std::uint16_t port)
    : hostName_(std::move(host)), port_(port) {}

EnetClientTransport::~EnetClientTransport() {
  Close();
}

void EnetClientTransport::Open() {
  Close();
  host_ = std::make_unique<Host>();
  // Runs after Close() has emptied the pending list, so the failure survives until the next poll;
  // with the host gone, later sends are dropped.
  auto fail = [&](const std::string& reason) {
    host_.reset();
    pending_.push_back({TransportEvent::Kind::Disconnected, 0, Delivery::Reliable, {}, reason});
  };
  host_->host = enet_host_create(nullptr, 1, 2, 0, 0);
  if (!host_->host) return fail("cannot open a UDP socket");
  ENetAddress address{};
  if (enet_address_set_host(&address, hostName_.c_str()) != 0) return fail("cannot resolve '" + hostName_ + "'");
  address.port = port_;
  host_->peer = enet_host_connect(host_->host, &address, 2, 0);
  if (!host_->peer) return fail("no peer for " + hostName_ + ":" + std::to_string(port_));
}

void EnetClientTransport::Send(Delivery delivery, std::vector<std::uint8_t> bytes) {
  if (!host_) return;
  if (!connected_) {
    queued_.emplace_back(delivery, std::move(bytes));
    return;
  }
  const bool reliable = delivery == Delivery::Reliable;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet takes ownership of the packet only when the send succeeds, so a failed one is freed here.
  if (enet_peer_send(host_->peer, reliable ? RELIABLE_CHANNEL : UNRELIABLE_CHANNEL, packet) != 0)
    enet_packet_destroy(packet);
}

void EnetClientTransport::Close() {
  if (host_ && host_->peer && connected_) {
    // Lets the last messages (a goodbye) leave before the socket goes.
    enet_peer_disconnect_later(host_->peer, 0);
    enet_host_flush(host_->host);
  }
  host_.reset();
  connected_ = false;
  queued_.clear();
  pending_.clear();
}

void EnetClientTransport::Poll(std::vector<TransportEvent>& out) {
  for (auto& event : pending_) out.push_back(std::move(event));
  pending_.clear();
  if (!host_) return;
  ENetEvent event;
  while (host_ && enet_host_service(host_->host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        // Must be set before the queue is sent, or Send() would put the messages back in the
        // queue.
        connected_ = true;
        out.push_back({TransportEvent::Kind::Connected, 0, Delivery::Reliable, {}, {}});
        auto queued = std::move(queued_);
        queued_.clear();
        for (auto& [delivery, bytes] : queued) Send(delivery, std::move(bytes));
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE:
        out.push_back({TransportEvent::Kind::Data,
                       0,
                       event.channelID == RELIABLE_CHANNEL ? Delivery::Reliable : Delivery::Unreliable,
                       {event.packet->data, event.packet->data + event.packet->dataLength},
                       {}});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        connected_ = false;
        // ENet has already reset this peer, so the pointer is cleared to keep Host's destructor
        // from resetting it again. Dropping the host also ends the loop through its condition.
        host_->peer = nullptr;
        out.push_back({TransportEvent::Kind::Disconnected, 0, Delivery::Reliable, {}, "the server closed the link"});
        host_.reset();
        break;
      default: break;
    }
  }
}

void EnetClientTransport::Flush() {
  if (host_) enet_host_flush(host_->host);
}

std::pair<std::string, std::uint16_t> ParseRoomServerAddress(const std::string& text) {
  // The last colon splits, so '::1:7000' gives host '::1' and port 7000.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
    throw std::invalid_argument("room server address '" + text + "' is not HOST:PORT");
  const std::string portText = text.substr(colon + 1);
  unsigned port = 0;
  auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // The end check refuses trailing text such as '70x', which from_chars alone would read as 70.
  if (error != std::errc() || end != portText.data() + portText.size() || port == 0 || port > 65535)
    throw std::invalid_argument("room server port '" + portText + "' is not in 1..65535");
  return {text.substr(0, colon), static_cast<std::uint16_t>(port)};
}

}  // namespace platform::room
