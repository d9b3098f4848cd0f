/*
 * Turns what models write into wire records and hands them to the connection on each Flush. Queue
 * gives a reliable record its sequence number and enters it in two lists: out_ keeps the bytes
 * until the next batch, inFlight_ keeps the write until PopAcknowledged takes it. Unreliable
 * values are only listed as dirty and are read at the moment they are sent. If such a value has
 * not changed again by the next flush, it goes out once more as a reliable record.
 */
#include "platform/room/Outbox.h"

#include "platform/room/OversizedMessageError.h"
#include "platform/room/RoomClient.h"
#include "platform/room/RoomConnection.h"

namespace platform::room {

Outbox::Outbox(const RoomClient& client, const RoomClientConfig& config, RoomClientStats& stats,
               RoomConnection& connection)
    : client_(client), config_(config), stats_(stats), connection_(connection) {}

std::int32_t Outbox::LocalClientId() const {
  return connection_.AssignedClientId();
}

// Only strings are measured, in bytes; one of exactly maxTextBytes passes.
void Outbox::CheckValue(const PropertyBase& property, const Value& value) {
  if (auto* text = std::get_if<std::string>(&value); text && text->size() > config_.maxTextBytes)
    throw OversizedMessageError(std::string(property.Model().ModelName()) + "." + property.Name() + ": text of " +
                                std::to_string(text->size()) + " bytes is above the limit of " +
                                std::to_string(config_.maxTextBytes));
}

void Outbox::Queue(const Record& record, const ReplicatedModel* model, std::uint32_t property, bool coalescible,
                   InFlight write) {
  // Serialised and measured before a sequence number is taken, so a throw leaves both lists and
  // the numbering untouched.
  WireWriter writer;
  WriteRecord(writer, record);
  auto bytes = writer.Take();
  // Same allowance of 16 bytes as in SendBatch, so a record accepted here fits a message of its
  // own. With a limit of 1000, 984 bytes pass and 985 throw.
  if (bytes.size() + 16 > config_.maxMessageBytes)
    throw OversizedMessageError("room record of " + std::to_string(bytes.size()) + " bytes does not fit a message of " +
                                std::to_string(config_.maxMessageBytes));
  write.sequence = nextSequence_++;
  out_.push_back({std::move(bytes), write.sequence, model, property, coalescible});
  inFlight_.push_back(std::move(write));
}

// The record still takes a sequence number and an entry in inFlight_; it just names no model or
// property to act on when it is acknowledged.
void Outbox::QueueUntracked(const Record& record) {
  Queue(record, nullptr, 0, false, InFlight{.kind = record.kind});
}

// Hands out one write per call, so the caller repeats it until it gets nullopt. With 3, 4 and 5 in
// flight and an acknowledgement of 4, two calls return 3 and 4 and the third returns nothing.
std::optional<Outbox::InFlight> Outbox::PopAcknowledged(std::uint64_t sequence) {
  if (inFlight_.empty() || inFlight_.front().sequence > sequence) return std::nullopt;
  InFlight write = std::move(inFlight_.front());
  inFlight_.pop_front();
  return write;
}

// Only flags the write, which stays in its place until PopAcknowledged returns it. A sequence that
// is no longer in flight changes nothing.
void Outbox::MarkRefused(std::uint64_t sequence, const std::optional<Value>& value) {
  for (auto& write : inFlight_) {
    if (write.sequence != sequence) continue;
    write.refused = true;
    if (value) write.refusedValue = value;
  }
}

void Outbox::Clear() {
  out_.clear();
  inFlight_.clear();
  dirty_.clear();
  unsettled_.clear();
  nextSequence_ = 1;
}

void Outbox::QueueSet(ReplicatedModel& model, PropertyBase& property, const Value& value) {
  Record record;
  record.kind = RecordKind::Set;
  if (!model.PathOf(record.path)) return;
  record.property = property.Id();
  record.value = value;
  // A value rewritten before anything else was queued travels once, at its latest; booleans
  // never merge, so a toggle stays two changes.
  const bool coalescible = property.Id() != 0 && !std::holds_alternative<bool>(value);
  // Only the last queued record may be rewritten, so the order against other records holds. It
  // keeps its sequence number, and property.inFlight stays as it is because one acknowledgement
  // will answer for both writes.
  if (coalescible && !out_.empty() && out_.back().coalescible && out_.back().model == &model &&
      out_.back().property == property.Id()) {
    WireWriter writer;
    WriteRecord(writer, record);
    out_.back().bytes = writer.Take();
    inFlight_.back().written = value;
    return;
  }
  Queue(
      record, &model, property.Id(), coalescible,
      InFlight{.kind = RecordKind::Set, .model = model.weak_from_this(), .property = property.Id(), .written = value});
  // Counted after Queue has returned, so a throw does not leave a write counted that was never
  // queued. While the count is above zero, Property::ReceiveRemote does not show remote values.
  ++property.inFlight;
}

void Outbox::MarkUnreliable(ReplicatedModel& model, PropertyBase& property) {
  // The flag keeps a property listed once however often it is written; SendUnreliable reads the
  // latest value.
  if (property.unreliableDirty) return;
  property.unreliableDirty = true;
  dirty_.push_back({model.weak_from_this(), property.Id()});
}

void Outbox::QueueOwnershipRequest(ReplicatedModel& model) {
  Record record;
  record.kind = RecordKind::OwnershipRequest;
  if (!model.PathOf(record.path)) return;
  QueueUntracked(record);
}

std::uint64_t Outbox::NextSetKey() {
  // The client id fills the upper 32 bits and a counter the lower ones, so clients with different
  // ids make different keys. The first key of client 3 is 3 * 2^32 + 1 = 12884901889.
  return (static_cast<std::uint64_t>(connection_.AssignedClientId()) << 32) | ++setKeyCounter_;
}

void Outbox::QueueAddChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) {
  Record record;
  record.kind = RecordKind::AddChild;
  if (!parent.PathOf(record.path)) return;
  record.property = collection.Id();
  record.collection = collection.Kind();
  record.key = key;
  Queue(record, nullptr, 0, false,
        InFlight{
            .kind = RecordKind::AddChild, .model = parent.weak_from_this(), .property = collection.Id(), .key = key});
}

void Outbox::QueueRemoveChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) {
  Record record;
  record.kind = RecordKind::RemoveChild;
  if (!parent.PathOf(record.path)) return;
  record.property = collection.Id();
  record.key = key;
  QueueUntracked(record);
}

void Outbox::Flush() {
  // Must run before SendBatch so that its records join this batch, and before SendUnreliable,
  // which fills unsettled_ for the next flush. Otherwise a value would be repeated reliably in the
  // same flush that first sent it.
  QueueUnsettled();
  SendBatch();
  SendUnreliable();
}

void Outbox::QueueUnsettled() {
  // Unreliable values that stopped changing are sent once more, reliably, so every device ends on them.
  for (auto& entry : unsettled_) {
    auto model = entry.model.lock();
    PropertyBase* property = model ? model->FindProperty(entry.property) : nullptr;
    if (!property || !model->IsBound()) continue;
    if (property->unreliableDirty) continue;  // re-listed when it is sent below
    property->unsettled = false;
    Record record;
    record.kind = RecordKind::Set;
    if (!model->PathOf(record.path)) continue;
    record.property = property->Id();
    record.value = property->Current();
    record.unreliable = true;
    // Carries the sequence of the unreliable message that last held this property.
    record.sequence = property->lastSentSequence;
    // Not coalescible, so a later QueueSet cannot overwrite this record and lose its unreliable
    // sequence.
    Queue(record, model.get(), property->Id(), false,
          InFlight{.kind = RecordKind::Set,
                   .model = model,
                   .property = property->Id(),
                   .written = record.value,
                   .settle = true});
    ++property->inFlight;
  }
  unsettled_.clear();
}

void Outbox::SendBatch() {
  if (out_.empty()) return;
  std::vector<std::pair<std::size_t, std::size_t>> parts;  // [begin, end)
  std::size_t begin = 0;
  std::size_t size = 0;
  for (std::size_t i = 0; i < out_.size(); ++i) {
    // With a limit of 100 and records of 40, 40 and 30 bytes, the second fits (40 + 40 + 16 = 96)
    // and the third does not (80 + 30 + 16 = 126), giving parts [0, 2) and [2, 3). The i > begin
    // test prevents an empty part.
    if (i > begin && size + out_[i].bytes.size() + 16 > config_.maxMessageBytes) {
      parts.emplace_back(begin, i);
      begin = i;
      size = 0;
    }
    size += out_[i].bytes.size();
  }
  parts.emplace_back(begin, out_.size());
  for (std::size_t p = 0; p < parts.size(); ++p) {
    WireWriter writer;
    // The header names only the first sequence; Queue numbers records without gaps, so the others
    // follow by counting. Only the last part is marked final.
    WriteBatchHeader(writer, out_[parts[p].first].sequence, p + 1 == parts.size());
    for (std::size_t i = parts[p].first; i < parts[p].second; ++i) writer.Raw(out_[i].bytes);
    connection_.Send(Delivery::Reliable, writer.Take());
  }
  client_.DebugLog("sent a batch of " + std::to_string(out_.size()) + " changes");
  out_.clear();
}

void Outbox::SendUnreliable() {
  if (dirty_.empty()) return;
  WireWriter writer;
  auto start = [&] {
    writer.Clear();
    // Each message takes a new sequence, which the entries written to it store in
    // lastSentSequence.
    WriteClientUnreliableHeader(writer, ++unreliableSequence_);
  };
  start();
  const std::size_t headerSize = writer.Size();
  for (auto& entry : dirty_) {
    auto model = entry.model.lock();
    PropertyBase* property = model ? model->FindProperty(entry.property) : nullptr;
    if (!property) continue;
    // Cleared once the value is about to be read, so the next write lists the property again.
    property->unreliableDirty = false;
    ModelPath path;
    if (!model->PathOf(path)) continue;
    WireWriter item;
    WriteClientEntry(item, path, property->Id(), property->Current());
    if (writer.Size() > headerSize && writer.Size() + item.Size() > config_.maxMessageBytes) {
      connection_.Send(Delivery::Unreliable, writer.Take());
      start();
    }
    writer.Raw(item.Bytes());
    property->lastSentSequence = unreliableSequence_;
    property->unsettled = true;
    unsettled_.push_back(entry);
  }
  // Nothing is sent when every dirty entry was skipped.
  if (writer.Size() > headerSize) connection_.Send(Delivery::Unreliable, writer.Take());
  dirty_.clear();
}

}  // namespace platform::room
