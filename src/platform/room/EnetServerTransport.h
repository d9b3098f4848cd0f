#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/room/RoomServerConfig.h"
#include "platform/room/RoomTransport.h"
#include "platform/room/TransportInbox.h"

namespace platform::room {

// The server's end over UDP with ENet: channel 0 reliable and in order, channel 1 unreliable.
// A peer may send messages up to maxMessageBytes; what the peers sent and the server has not yet
// received whole (unfinished fragments, packets waiting for an earlier one) is held within
// PEER_HELD_MESSAGES such messages per peer and TOTAL_HELD_MESSAGES over all peers: a peer past its
// share, or the one holding most when the total is past, is dropped and what it held is freed.
class EnetServerTransport : public ServerTransport {
 public:
  static constexpr std::size_t PEER_HELD_MESSAGES = 8;
  static constexpr std::size_t TOTAL_HELD_MESSAGES = 1024;

  // Binds host:port (port 0: any free port). Throws std::runtime_error when it cannot.
  explicit EnetServerTransport(std::uint16_t port, const std::string& host = "0.0.0.0", std::size_t maxPeers = 1024,
                               std::size_t maxMessageBytes = RoomServerConfig{}.maxMessageBytes);
  ~EnetServerTransport() override;
  EnetServerTransport(const EnetServerTransport&) = delete;
  EnetServerTransport& operator=(const EnetServerTransport&) = delete;

  std::uint16_t Port() const { return port_; }
  // Bytes ENet holds for this server now: its peers, queues and packets.
  std::size_t HeldBytes() const;
  // Peers dropped for holding too much.
  std::uint64_t PeersDroppedForMemory() const { return droppedForMemory_; }

  void Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) override;
  void Close(ConnectionId connection) override;
  void Poll(TransportInbox& out) override;
  void Flush() override;
  // Waits up to the timeout for network activity (the server's idle wait).
  void Wait(std::uint32_t milliseconds);

 private:
  struct Host;
  // One round of ENet's service; true when it gave an event (handled into out).
  bool Service(std::uint32_t milliseconds, TransportInbox& out);
  void HandleEvent(void* event, TransportInbox& out);
  // Drops the peers past their share, then the largest holders while the total is past.
  void DropHoarders(TransportInbox& out);
  std::unique_ptr<Host> host_;
  std::uint16_t port_ = 0;
  ConnectionId nextConnection_ = 1;
  std::map<ConnectionId, void*> peers_;
  TransportInbox waiting_;
  std::uint64_t droppedForMemory_ = 0;
  // A peer went since memory was last handed back to the system.
  bool peerWent_ = false;
};

}  // namespace platform::room
