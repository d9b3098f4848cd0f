/*
 * Packs the events of a poll into two vectors, one of entries and one holding their bytes back to
 * back. Reading an event returns views into that byte buffer instead of copies.
 */
#include "platform/room/TransportInbox.h"

namespace platform::room {

void TransportInbox::Add(TransportEvent::Kind kind, ConnectionId connection, Delivery delivery,
                         const std::uint8_t* data, std::size_t size) {
  // Offsets stay right when bytes_ reallocates, where pointers would not. With 10 bytes held, a
  // 4-byte message gets the range 10 to 14, end excluded.
  const std::size_t begin = bytes_.size();
  bytes_.insert(bytes_.end(), data, data + size);
  entries_.push_back({kind, connection, delivery, begin, bytes_.size()});
}

void TransportInbox::AddConnected(ConnectionId connection) {
  Add(TransportEvent::Kind::Connected, connection, Delivery::Reliable, nullptr, 0);
}

void TransportInbox::AddData(ConnectionId connection, Delivery delivery, std::span<const std::uint8_t> bytes) {
  Add(TransportEvent::Kind::Data, connection, delivery, bytes.data(), bytes.size());
}

void TransportInbox::AddDisconnected(ConnectionId connection, std::string_view reason) {
  Add(TransportEvent::Kind::Disconnected, connection, Delivery::Reliable,
      reinterpret_cast<const std::uint8_t*>(reason.data()), reason.size());
}

void TransportInbox::AddAll(const TransportInbox& other) {
  // Taken before the insert, as the copied ranges start where the old bytes ended: 0 to 4 becomes
  // 10 to 14 after 10 bytes.
  const std::size_t offset = bytes_.size();
  bytes_.insert(bytes_.end(), other.bytes_.begin(), other.bytes_.end());
  for (Entry entry : other.entries_) {
    entry.begin += offset;
    entry.end += offset;
    entries_.push_back(entry);
  }
}

TransportInbox::Event TransportInbox::operator[](std::size_t index) const {
  // Throws std::out_of_range for an index past the last event.
  const Entry& entry = entries_.at(index);
  const std::span<const std::uint8_t> bytes(bytes_.data() + entry.begin, entry.end - entry.begin);
  Event event{entry.kind, entry.connection, entry.delivery, {}, {}};
  if (entry.kind == TransportEvent::Kind::Disconnected)
    event.reason = {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  else
    event.bytes = bytes;
  return event;
}

void TransportInbox::Clear() {
  // Clearing a vector leaves its capacity, so the next poll reuses the memory.
  entries_.clear();
  bytes_.clear();
}

}  // namespace platform::room
