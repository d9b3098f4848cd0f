#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/room/RoomTransport.h"
#include "platform/room/TransportInbox.h"

namespace platform::room {

// The server's end over UDP with ENet: channel 0 reliable and in order, channel 1 unreliable.
class EnetServerTransport : public ServerTransport {
 public:
  // Binds host:port (port 0: any free port). Throws std::runtime_error when it cannot.
  explicit EnetServerTransport(std::uint16_t port, const std::string& host = "0.0.0.0", std::size_t maxPeers = 1024);
  ~EnetServerTransport() override;
  EnetServerTransport(const EnetServerTransport&) = delete;
  EnetServerTransport& operator=(const EnetServerTransport&) = delete;

  std::uint16_t Port() const { return port_; }

  void Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) override;
  void Close(ConnectionId connection) override;
  void Poll(TransportInbox& out) override;
  void Flush() override;
  // Waits up to the timeout for network activity (the server's idle wait).
  void Wait(std::uint32_t milliseconds);

 private:
  struct Host;
  void HandleEvent(void* event, TransportInbox& out);
  std::unique_ptr<Host> host_;
  std::uint16_t port_ = 0;
  ConnectionId nextConnection_ = 1;
  std::map<ConnectionId, void*> peers_;
  TransportInbox waiting_;
};

}  // namespace platform::room
