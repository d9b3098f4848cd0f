#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/room/RoomTransport.h"

namespace platform::room {

// What a server transport's poll delivered, in arrival order. Every event's bytes live in one
// buffer kept from poll to poll, so receiving allocates nothing per message once it has grown.
class TransportInbox {
 public:
  // Bytes and reason stay valid until the inbox is cleared or added to.
  struct Event {
    TransportEvent::Kind kind = TransportEvent::Kind::Data;
    ConnectionId connection = 0;
    Delivery delivery = Delivery::Reliable;
    std::span<const std::uint8_t> bytes;
    std::string_view reason;  // Disconnected
  };

  void AddConnected(ConnectionId connection);
  void AddData(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes);
  void AddDisconnected(ConnectionId connection, std::string_view reason);
  // Appends every event of other, in its order.
  void AddAll(const TransportInbox& other);

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  Event operator[](std::size_t index) const;
  // Forgets every event and keeps the storage.
  void Clear();

 private:
  struct Entry {
    TransportEvent::Kind kind;
    ConnectionId connection;
    Delivery delivery;
    std::size_t begin;  // in bytes_: the message, or the reason of a disconnection
    std::size_t end;
  };
  void Add(TransportEvent::Kind kind, ConnectionId connection, Delivery delivery, const std::uint8_t* data,
           std::size_t size);

  std::vector<Entry> entries_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform::room
