/*
 * Runs a UDP server on one ENet host and bounds the memory that its peers can make it hold. Work
 * on the host runs under an EnetMemoryScope, and while receiving, the intercept hook moves the
 * charge to the slot that sent the datagram. Service takes at most one event, passes it to
 * HandleEvent and then lets DropHoarders compare the accounts with their limits. Events land in
 * the caller's inbox during Poll, or in waiting_ during Wait, which the next Poll hands over
 * first. peers_ maps a connection id to its ENet peer, and peer->data holds that id in return,
 * with 0 for no connection.
 */
#include "platform/room/EnetServerTransport.h"

#include <enet/enet.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/room/EnetLibrary.h"
#include "platform/room/EnetMemoryAccount.h"

namespace platform::room {
namespace {

// What ENet holds for one host: everything, what its peers sent and is not yet received whole,
// and that per peer slot.
struct Accounts {
  EnetMemoryAccount held;
  // Holds the address of its sibling, so an Accounts must stay where it was built; Host keeps it
  // on the heap behind a unique_ptr.
  EnetMemoryAccount incoming{0, &held};
  std::vector<EnetMemoryAccount> peers;
  std::size_t peerLimit = 0;
  std::size_t totalLimit = 0;
};

// The accounts of the host being serviced on this thread: ENet's intercept hook carries no user data.
thread_local Accounts* servicing = nullptr;

// Charges what ENet allocates for a datagram to the peer slot it names; a peer past its share is not heard.
int ENET_CALLBACK ChargeDatagram(ENetHost* host, ENetEvent*) {
  Accounts& accounts = *servicing;
  // Resets the charge first, because an earlier datagram of the same round may have left its
  // peer's account current.
  EnetMemoryAccount::SetCurrent(&accounts.held);
  enet_uint16 header = 0;
  if (host->receivedDataLength < sizeof header) return 0;
  std::memcpy(&header, host->receivedData, sizeof header);
  // The low 12 bits name the slot; the bits above are flags and a session number. 0x9005 in host
  // order gives slot 5.
  const std::size_t slot =
      ENET_NET_TO_HOST_16(header) & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  if (slot >= accounts.peers.size()) return 0;  // a connection request
  EnetMemoryAccount& peer = accounts.peers[slot];
  // Returning 1 tells ENet the datagram is already dealt with, so it is dropped unparsed. A peer
  // exactly at its limit is still heard, so one more datagram can take it past.
  if (peer.bytes > accounts.peerLimit) return 1;
  EnetMemoryAccount::SetCurrent(&peer);
  return 0;
}

}  // namespace

struct EnetServerTransport::Host {
  EnetLibrary library;
  Accounts accounts;
  ENetHost* host = nullptr;
  // This body runs before the members are destroyed, so the accounts and the library outlive the
  // ENet host. The host is null when the constructor threw before creating it.
  ~Host() {
    EnetMemoryScope scope(accounts.held);
    if (host) enet_host_destroy(host);
  }
};

EnetServerTransport::EnetServerTransport(std::uint16_t port, const std::string& host, std::size_t maxPeers,
                                         std::size_t maxMessageBytes)
    : host_(std::make_unique<Host>()) {
  ENetAddress address{};
  if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0)
    throw std::runtime_error("room server: cannot resolve '" + host + "'");
  address.port = port;
  Accounts& accounts = host_->accounts;
  EnetMemoryScope scope(accounts.held);
  ENetHost* created = enet_host_create(&address, maxPeers, 2, 0, 0);
  if (!created) throw std::runtime_error("room server: cannot bind " + host + ":" + std::to_string(port));
  // Stored at once, so that ~Host frees it if a later step of the constructor throws.
  host_->host = created;
  // ENet's own defaults let every peer hold 32 MB packets and 32 MB more waiting.
  created->maximumPacketSize = maxMessageBytes;
  created->maximumWaitingData = maxMessageBytes;
  created->intercept = &ChargeDatagram;
  // One account per slot, never resized afterwards, because ENet's allocations are charged through
  // pointers to these elements.
  accounts.peers.assign(created->peerCount, EnetMemoryAccount{0, &accounts.incoming});
  // With 65536-byte messages a peer may hold 524288 bytes and all peers together 67108864.
  accounts.peerLimit = PEER_HELD_MESSAGES * maxMessageBytes;
  accounts.totalLimit = TOTAL_HELD_MESSAGES * maxMessageBytes;
  ENetAddress bound{};
  port_ = enet_socket_get_address(created->socket, &bound) == 0 ? bound.port : port;
}

EnetServerTransport::~EnetServerTransport() {
  EnetMemoryScope scope(host_->accounts.held);
  for (auto& [id, peer] : peers_) enet_peer_disconnect_now(static_cast<ENetPeer*>(peer), 0);
}

std::size_t EnetServerTransport::HeldBytes() const {
  return host_->accounts.held.bytes;
}

void EnetServerTransport::Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) {
  auto found = peers_.find(connection);
  if (found == peers_.end()) return;
  EnetMemoryScope scope(host_->accounts.held);
  const bool reliable = delivery == Delivery::Reliable;
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns the packet only once the send succeeds; after a failure it must be destroyed here.
  if (enet_peer_send(static_cast<ENetPeer*>(found->second), reliable ? RELIABLE_CHANNEL : UNRELIABLE_CHANNEL, packet) !=
      0)
    enet_packet_destroy(packet);
}

void EnetServerTransport::Close(ConnectionId connection) {
  auto found = peers_.find(connection);
  if (found == peers_.end()) return;
  EnetMemoryScope scope(host_->accounts.held);
  auto* peer = static_cast<ENetPeer*>(found->second);
  // Later events of this peer then carry id 0, so nothing more is reported for a connection the
  // caller closed. Packets already queued still go out before the disconnect.
  peer->data = nullptr;
  enet_peer_disconnect_later(peer, 0);
  peers_.erase(found);
}

void EnetServerTransport::HandleEvent(void* raw, TransportInbox& out) {
  ENetEvent& event = *static_cast<ENetEvent*>(raw);
  const auto id = event.peer ? static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(event.peer->data)) : 0;
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
      // Ids count up from 1 and do not follow the slot, so a new peer in a reused slot is not
      // taken for the old one.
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
      peerWent_ = true;
      break;
    default: break;
  }
}

void EnetServerTransport::DropHoarders(TransportInbox& out) {
  Accounts& accounts = host_->accounts;
  // No slot can be past its share while the whole is not.
  if (accounts.incoming.bytes <= accounts.peerLimit) return;
  auto drop = [&](std::size_t slot) {
    ENetPeer* peer = &host_->host->peers[slot];
    const auto id = static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data));
    // Built before the disconnect, which frees what the peer held and so lowers the count.
    const std::string reason = "held " + std::to_string(accounts.peers[slot].bytes) + " bytes of unfinished messages";
    peer->data = nullptr;
    // ENet raises no event for this kind of disconnect, so the bookkeeping and the report are done
    // here.
    enet_peer_disconnect_now(peer, 0);
    ++droppedForMemory_;
    peerWent_ = true;
    if (id != 0 && peers_.erase(id) > 0) out.AddDisconnected(id, reason);
  };
  for (std::size_t slot = 0; slot < accounts.peers.size(); ++slot)
    if (accounts.peers[slot].bytes > accounts.peerLimit) drop(slot);
  while (accounts.incoming.bytes > accounts.totalLimit) {
    const auto largest = std::max_element(accounts.peers.begin(), accounts.peers.end(),
                                          [](const auto& a, const auto& b) { return a.bytes < b.bytes; });
    const std::size_t before = accounts.incoming.bytes;
    drop(static_cast<std::size_t>(largest - accounts.peers.begin()));
    // Stops when a drop freed nothing, since the loop could otherwise run forever.
    if (accounts.incoming.bytes >= before) break;
  }
}

bool EnetServerTransport::Service(std::uint32_t milliseconds, TransportInbox& out) {
  Accounts& accounts = host_->accounts;
  EnetMemoryScope scope(accounts.held);
  ENetEvent event;
  servicing = &accounts;
  const int result = enet_host_service(host_->host, &event, milliseconds);
  servicing = nullptr;
  // The hook may have left a peer's account current; what follows belongs to the host. The hoarder
  // check below runs even without an event, because unfinished messages raise none.
  EnetMemoryAccount::SetCurrent(&accounts.held);
  if (result > 0) HandleEvent(&event, out);
  DropHoarders(out);
  return result > 0;
}

void EnetServerTransport::Wait(std::uint32_t milliseconds) {
  Service(milliseconds, waiting_);
}

void EnetServerTransport::Poll(TransportInbox& out) {
  // Events caught during Wait are older than those still to be serviced, so they go first.
  out.AddAll(waiting_);
  waiting_.Clear();
  while (Service(0, out)) {
  }
  // What the departed peers held goes back to the system, not only to the allocator.
  if (peerWent_) malloc_trim(0);
  peerWent_ = false;
}

void EnetServerTransport::Flush() {
  EnetMemoryScope scope(host_->accounts.held);
  enet_host_flush(host_->host);
}

}  // namespace platform::room
