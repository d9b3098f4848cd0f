#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/net/NetworkModel.h"

namespace platform::room {

using ConnectionId = std::uint32_t;
using net::Delivery;

// What a transport reports when polled.
struct TransportEvent {
  enum class Kind : std::uint8_t { Connected, Data, Disconnected };
  Kind kind = Kind::Data;
  ConnectionId connection = 0;
  Delivery delivery = Delivery::Reliable;
  std::vector<std::uint8_t> bytes;
  std::string reason;  // Disconnected
};

class TransportInbox;

// The server's side of a transport: many connections. Reliable messages of one connection
// arrive once and in order; unreliable ones may be lost, duplicated or reordered.
class ServerTransport {
 public:
  virtual ~ServerTransport() = default;
  // Queues a copy of bytes: the caller may reuse its buffer as soon as this returns.
  virtual void Send(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) = 0;
  // Ends a connection after what was already sent to it.
  virtual void Close(ConnectionId connection) = 0;
  // Adds what arrived since the last poll to out, in arrival order.
  virtual void Poll(TransportInbox& out) = 0;
  // Gives queued messages to the network (sockets flush here).
  virtual void Flush() {}
};

// A client's side: one connection to one server.
class ClientTransport {
 public:
  virtual ~ClientTransport() = default;
  // Starts connecting; Connected or Disconnected follows through Poll.
  virtual void Open() = 0;
  virtual void Send(Delivery delivery, std::vector<std::uint8_t> bytes) = 0;
  virtual void Close() = 0;
  virtual void Poll(std::vector<TransportEvent>& out) = 0;
  virtual void Flush() {}
};

}  // namespace platform::room
