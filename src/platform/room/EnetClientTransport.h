#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/room/RoomTransport.h"

namespace platform::room {

// A client's end over UDP with ENet. Messages sent before the connection is up wait for it.
class EnetClientTransport : public ClientTransport {
 public:
  EnetClientTransport(std::string host, std::uint16_t port);
  ~EnetClientTransport() override;
  EnetClientTransport(const EnetClientTransport&) = delete;
  EnetClientTransport& operator=(const EnetClientTransport&) = delete;

  void Open() override;
  void Send(Delivery delivery, std::vector<std::uint8_t> bytes) override;
  void Close() override;
  void Poll(std::vector<TransportEvent>& out) override;
  void Flush() override;

 private:
  struct Host;
  std::string hostName_;
  std::uint16_t port_;
  std::unique_ptr<Host> host_;
  bool connected_ = false;
  std::vector<std::pair<Delivery, std::vector<std::uint8_t>>> queued_;
  std::vector<TransportEvent> pending_;
};

// Reads "HOST:PORT" (the --room-server option). Throws std::invalid_argument naming what is wrong.
std::pair<std::string, std::uint16_t> ParseRoomServerAddress(const std::string& text);

}  // namespace platform::room
