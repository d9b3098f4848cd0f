#include "platform/room/EnetServerTransport.h"

#include <enet/enet.h>

#include <stdexcept>

#include "platform/room/EnetLibrary.h"

namespace platform::room {

struct EnetServerTransport::Host {
  EnetLibrary library;
  ENetHost* host = nullptr;
  ~Host() {
    if (host) enet_host_destroy(host);
  }
};

EnetServerTransport::EnetServerTransport(std::uint16_t port, const std::string& host, std::size_t maxPeers)
    : host_(std::make_unique<Host>()) {
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0)
    throw std::runtime_error("room server: cannot resolve '" + host + "'");
  address.port = port;
  host_->host = enet_host_create(&address, maxPeers, 2, 0, 0);
  if (!host_->host) throw std::runtime_error("room server: cannot bind " + host + ":" + std::to_string(port));
  ENetAddress bound{};
  port_ = enet_socket_get_address(host_->host->socket, &bound) == 0 ? bound.port : port;
}

EnetServerTransport::~EnetServerTransport() {
  for (auto& [id, peer] : peers_) enet_peer_disconnect_now(static_cast<ENetPeer*>(peer), 0);
}

void EnetServerTransport::Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) {
  auto found = peers_.find(connection);
  if (found == peers_.end()) return;
  const bool reliable = delivery == Delivery::Reliable;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (enet_peer_send(static_cast<ENetPeer*>(found->second), reliable ? RELIABLE_CHANNEL : UNRELIABLE_CHANNEL, packet) !=
      0)
    enet_packet_destroy(packet);
}

void EnetServerTransport::Close(ConnectionId connection) {
  auto found = peers_.find(connection);
  if (found == peers_.end()) return;
  auto* peer = static_cast<ENetPeer*>(found->second);
  peer->data = nullptr;
  enet_peer_disconnect_later(peer, 0);
  peers_.erase(found);
}

void EnetServerTransport::HandleEvent(void* raw, TransportInbox& out) {
  ENetEvent& event = *static_cast<ENetEvent*>(raw);
  const auto id = event.peer ? static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(event.peer->data)) : 0;
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      const ConnectionId fresh = nextConnection_++;
      event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(fresh));
      peers_[fresh] = event.peer;
      out.AddConnected(fresh);
      break;
    }
    case ENET_EVENT_TYPE_RECEIVE:
      // Id 0: a peer this side already closed.
      if (id != 0) {
        out.AddData(id, event.channelID == RELIABLE_CHANNEL ? Delivery::Reliable : Delivery::Unreliable,
                    {event.packet->data, event.packet->dataLength});
      }
      enet_packet_destroy(event.packet);
      break;
    case ENET_EVENT_TYPE_DISCONNECT:
      if (id != 0) {
        peers_.erase(id);
        out.AddDisconnected(id, "peer disconnected");
      }
      event.peer->data = nullptr;
      break;
    default: break;
  }
}

void EnetServerTransport::Wait(std::uint32_t milliseconds) {
  ENetEvent event;
  if (enet_host_service(host_->host, &event, milliseconds) > 0) HandleEvent(&event, waiting_);
}

void EnetServerTransport::Poll(TransportInbox& out) {
  out.AddAll(waiting_);
  waiting_.Clear();
  ENetEvent event;
  while (enet_host_service(host_->host, &event, 0) > 0) HandleEvent(&event, out);
}

void EnetServerTransport::Flush() {
  enet_host_flush(host_->host);
}

}  // namespace platform::room
