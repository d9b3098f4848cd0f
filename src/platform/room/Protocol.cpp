/*
 * Defines the byte layout of the messages between client and server, with a writer and a matching
 * reader for each part. A message starts with a kind byte, and the batch, stream and unreliable
 * kinds then hold records or entries up to the end of the bytes, without a count. Fields carry no
 * tags or lengths to skip by, so the write and read sides must list the same fields in the same
 * order. Readers check ranges before casting or allocating and throw WireError on values they do
 * not accept.
 */
#include "platform/room/Protocol.h"

#include <sstream>

namespace platform::room {

namespace {

// Largest property or collection id a reader accepts. The writers do not test it, so a larger id
// would only fail at the receiver.
constexpr std::uint32_t MAX_PROPERTY = 0xFFFF;

std::uint32_t ReadProperty(WireReader& reader) {
  return static_cast<std::uint32_t>(reader.VarU64Max(MAX_PROPERTY, "property id"));
}

// The order x, y, z, w must match the reads in the Spawn case of ReadRecord.
void WriteQuaternion(WireWriter& writer, const Quaternion& q) {
  writer.F32(q.x);
  writer.F32(q.y);
  writer.F32(q.z);
  writer.F32(q.w);
}

}  // namespace

// Readable form of a path. Object 7, model 0, with one step into collection 2 at key 5 gives
// "object 7 model 0/2[5]".
std::string ToString(const ModelPath& path) {
  std::ostringstream out;
  out << (path.scope == Scope::Object ? "object " : "view ") << path.id << " model " << path.model;
  for (const auto& step : path.steps) out << "/" << step.collection << "[" << step.key << "]";
  return out.str();
}

void WritePath(WireWriter& writer, const ModelPath& path) {
  writer.U8(static_cast<std::uint8_t>(path.scope));
  writer.VarU64(path.id);
  writer.VarU64(path.model);
  // The step count goes first because ReadPath sizes its vector from it.
  writer.VarU64(path.steps.size());
  for (const auto& step : path.steps) {
    writer.VarU64(step.collection);
    writer.VarU64(step.key);
  }
}

ModelPath ReadPath(WireReader& reader) {
  ModelPath path;
  const std::uint8_t scope = reader.U8();
  // Checked before the cast, so path.scope holds one of the two known values.
  if (scope > 1) throw WireError("unknown scope " + std::to_string(scope));
  path.scope = static_cast<Scope>(scope);
  path.id = reader.VarU64();
  path.model = static_cast<std::uint32_t>(reader.VarU64Max(0xFFFF, "model index"));
  // Bounded before the resize, so a few bytes cannot ask for a huge allocation.
  const auto depth = reader.VarU64Max(MAX_PATH_DEPTH, "path depth");
  path.steps.resize(depth);
  for (auto& step : path.steps) {
    step.collection = ReadProperty(reader);
    step.key = reader.VarU64();
  }
  return path;
}

// Writes the kind byte and then only the fields that this kind uses; the rest of the record is
// ignored. A new field has to be added at the same place in ReadRecord, or everything after it in
// the message is misread.
void WriteRecord(WireWriter& writer, const Record& record) {
  writer.U8(static_cast<std::uint8_t>(record.kind));
  switch (record.kind) {
    case RecordKind::Spawn:
      writer.VarU64(record.spawn.objectId);
      writer.Text(record.spawn.templateName);
      writer.F32(record.spawn.position.x);
      writer.F32(record.spawn.position.y);
      writer.F32(record.spawn.position.z);
      WriteQuaternion(writer, record.spawn.rotation);
      writer.VarI64(record.spawn.meta.owner);
      writer.U8(record.spawn.meta.flags);
      writer.VarU64(record.spawn.modelCount);
      break;
    case RecordKind::Destroy:
    case RecordKind::ViewCreate:
    case RecordKind::BatchBegin: writer.VarU64(record.key); break;
    case RecordKind::Set:
      WritePath(writer, record.path);
      writer.VarU64(record.property);
      writer.Bool(record.unreliable);
      // The sequence is present only when the flag before it is true, so a plain reliable Set does
      // not carry one.
      if (record.unreliable) writer.VarU64(record.sequence);
      WriteValue(writer, record.value);
      break;
    case RecordKind::AddChild:
      WritePath(writer, record.path);
      writer.VarU64(record.property);
      writer.U8(static_cast<std::uint8_t>(record.collection));
      writer.VarU64(record.key);
      break;
    case RecordKind::RemoveChild:
      WritePath(writer, record.path);
      writer.VarU64(record.property);
      writer.VarU64(record.key);
      break;
    case RecordKind::OwnershipRequest: WritePath(writer, record.path); break;
    // These kinds consist of the kind byte alone.
    case RecordKind::BatchEnd:
    case RecordKind::SnapshotEnd: break;
    case RecordKind::Ack:
      writer.VarU64(record.sequence);
      writer.VarU64(record.counter);
      break;
    case RecordKind::Refused:
      writer.VarU64(record.sequence);
      writer.Bool(record.hasValue);
      // A refusal without a value ends after the flag.
      if (record.hasValue) WriteValue(writer, record.value);
      break;
  }
}

// Reads one record and leaves the reader at the start of the next. Fields that the kind does not
// use keep the defaults of a new Record.
Record ReadRecord(WireReader& reader, const DecodeLimits& limits) {
  Record record;
  const std::uint8_t kind = reader.U8();
  // The upper bound relies on SnapshotEnd having the highest number in RecordKind; a kind numbered
  // above it would be rejected here. Zero is not a valid kind.
  if (kind < 1 || kind > static_cast<std::uint8_t>(RecordKind::SnapshotEnd))
    throw WireError("unknown record kind " + std::to_string(kind));
  record.kind = static_cast<RecordKind>(kind);
  switch (record.kind) {
    case RecordKind::Spawn: {
      auto& spawn = record.spawn;
      spawn.objectId = reader.VarU64();
      spawn.templateName = reader.Text(MAX_TEMPLATE_NAME_BYTES, "template name length");
      spawn.position.x = reader.F32();
      spawn.position.y = reader.F32();
      spawn.position.z = reader.F32();
      spawn.rotation.x = reader.F32();
      spawn.rotation.y = reader.F32();
      spawn.rotation.z = reader.F32();
      spawn.rotation.w = reader.F32();
      spawn.meta.owner = reader.VarI32();
      spawn.meta.flags = reader.U8();
      // NO_CLIENT is accepted as an owner, anything below it is not. Flags may use the three
      // lowest bits only, so 7 passes and 8 throws.
      if (spawn.meta.owner < NO_CLIENT || spawn.meta.flags > 7) throw WireError("bad spawn meta");
      spawn.modelCount = static_cast<std::uint32_t>(reader.VarU64Max(0xFFFF, "model count"));
      break;
    }
    case RecordKind::Destroy:
    case RecordKind::BatchBegin: record.key = reader.VarU64(); break;
    // Limited to 32 bits, the width of view ids in ObjectSpawner, although key itself is 64 bits
    // wide.
    case RecordKind::ViewCreate: record.key = reader.VarU64Max(0xFFFFFFFFu, "view id"); break;
    case RecordKind::Set:
      record.path = ReadPath(reader);
      record.property = ReadProperty(reader);
      record.unreliable = reader.Bool();
      if (record.unreliable) record.sequence = reader.VarU64();
      // Text in a value is limited by the caller's DecodeLimits, not by a constant of the
      // protocol.
      record.value = ReadValue(reader, limits.maxText);
      break;
    case RecordKind::AddChild: {
      record.path = ReadPath(reader);
      record.property = ReadProperty(reader);
      const std::uint8_t collection = reader.U8();
      // Checked before the cast, as only kinds 0 and 1 are known.
      if (collection > 1) throw WireError("unknown collection kind " + std::to_string(collection));
      record.collection = static_cast<CollectionKind>(collection);
      record.key = reader.VarU64();
      break;
    }
    case RecordKind::RemoveChild:
      record.path = ReadPath(reader);
      record.property = ReadProperty(reader);
      record.key = reader.VarU64();
      break;
    case RecordKind::OwnershipRequest: record.path = ReadPath(reader); break;
    case RecordKind::BatchEnd:
    case RecordKind::SnapshotEnd: break;
    case RecordKind::Ack:
      record.sequence = reader.VarU64();
      record.counter = reader.VarU64();
      break;
    case RecordKind::Refused:
      record.sequence = reader.VarU64();
      record.hasValue = reader.Bool();
      if (record.hasValue) record.value = ReadValue(reader, limits.maxText);
      break;
  }
  return record;
}

namespace {

// Shared by both directions; the callers have already read the kind byte and checked its range. If
// a read throws, the message is left partly filled and must not be used.
void DecodeCommon(WireReader& reader, MessageKind kind, const DecodeLimits& limits, Message& message) {
  // Reuses the containers' storage: a server decodes thousands of these per tick.
  message.records.clear();
  // The message may still hold the previous decode, so the fields are reset here before the switch
  // sets those of the new kind. Without this, a Ping could arrive with the records of an earlier
  // Batch.
  message.entries.clear();
  message.version = 0;
  message.roomName.clear();
  message.ticket.clear();
  message.firstSequence = 0;
  message.final = true;
  message.sequence = 0;
  message.clientTime = 0;
  message.roomTime = 0;
  message.clientId = NO_CLIENT;
  message.reason.clear();
  message.kind = kind;
  switch (kind) {
    case MessageKind::Hello:
      // The version is only stored; nothing here compares it with PROTOCOL_VERSION.
      message.version = reader.U8();
      message.roomName = reader.Text(MAX_ROOM_NAME_BYTES, "room name length");
      message.ticket = reader.Text(MAX_TICKET_BYTES, "ticket length");
      break;
    case MessageKind::Batch:
      // Sequence of the first record; the ones after it count up by one. With a first sequence of
      // 10 and three records, they are 10, 11 and 12.
      message.firstSequence = reader.VarU64();
      message.final = reader.Bool();
      while (!reader.AtEnd()) message.records.push_back(ReadRecord(reader, limits));
      break;
    case MessageKind::Stream:
      while (!reader.AtEnd()) message.records.push_back(ReadRecord(reader, limits));
      break;
    case MessageKind::ClientUnreliable:
      // One sequence covers all entries of a client's message, whereas in ServerUnreliable each
      // entry brings its own.
      message.sequence = reader.VarU64();
      while (!reader.AtEnd()) {
        UnreliableEntry entry;
        entry.path = ReadPath(reader);
        entry.property = ReadProperty(reader);
        entry.value = ReadValue(reader, limits.maxText);
        message.entries.push_back(std::move(entry));
      }
      break;
    case MessageKind::ServerUnreliable:
      while (!reader.AtEnd()) {
        UnreliableEntry entry;
        entry.path = ReadPath(reader);
        entry.property = ReadProperty(reader);
        entry.sequence = reader.VarU64();
        entry.value = ReadValue(reader, limits.maxText);
        message.entries.push_back(std::move(entry));
      }
      break;
    case MessageKind::Ping: message.clientTime = reader.F64(); break;
    case MessageKind::Pong:
      message.clientTime = reader.F64();
      message.roomTime = reader.F64();
      break;
    case MessageKind::Bye: break;
    case MessageKind::Welcome:
      message.clientId = reader.VarI32();
      message.roomTime = reader.F64();
      // Assigned ids start at 1, so a welcome with 0 or a negative id is refused.
      if (message.clientId < 1) throw WireError("welcome with client id below 1");
      break;
    case MessageKind::Close: message.reason = reader.Text(MAX_REASON_BYTES, "reason length"); break;
  }
  // Rejects leftover bytes after kinds of fixed layout, such as a Bye followed by anything. The
  // kinds read in a loop have already reached the end.
  reader.ExpectEnd("message");
}

}  // namespace

// Decodes into a message the caller can reuse from call to call, keeping its storage.
void DecodeClientMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits, Message& into) {
  WireReader reader(bytes);
  const std::uint8_t kind = reader.U8();
  // Client kinds lie in 0x01 to 0x05 and server kinds in 0x81 to 0x85, so a message decoded for
  // the wrong direction is refused at its first byte.
  if (kind < 0x01 || kind > 0x05) throw WireError("unknown client message kind " + std::to_string(kind));
  DecodeCommon(reader, static_cast<MessageKind>(kind), limits, into);
}

// For single use: each call builds a new Message, with no storage carried over.
Message DecodeClientMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits) {
  Message message;
  DecodeClientMessage(bytes, limits, message);
  return message;
}

Message DecodeServerMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits) {
  WireReader reader(bytes);
  const std::uint8_t kind = reader.U8();
  if (kind < 0x81 || kind > 0x85) throw WireError("unknown server message kind " + std::to_string(kind));
  Message message;
  DecodeCommon(reader, static_cast<MessageKind>(kind), limits, message);
  return message;
}

// Lengths are not tested here; the decoder refuses a name above MAX_ROOM_NAME_BYTES or a ticket
// above MAX_TICKET_BYTES.
std::vector<std::uint8_t> EncodeHello(const std::string& roomName, const std::string& ticket) {
  WireWriter writer;
  writer.U8(static_cast<std::uint8_t>(MessageKind::Hello));
  writer.U8(PROTOCOL_VERSION);
  writer.Text(roomName);
  writer.Text(ticket);
  return writer.Take();
}

std::vector<std::uint8_t> EncodePing(double clientTime) {
  WireWriter writer;
  writer.U8(static_cast<std::uint8_t>(MessageKind::Ping));
  writer.F64(clientTime);
  return writer.Take();
}

std::vector<std::uint8_t> EncodeBye() {
  return {static_cast<std::uint8_t>(MessageKind::Bye)};
}

std::vector<std::uint8_t> EncodeWelcome(std::int32_t clientId, double roomTime) {
  WireWriter writer;
  writer.U8(static_cast<std::uint8_t>(MessageKind::Welcome));
  writer.VarI64(clientId);
  writer.F64(roomTime);
  return writer.Take();
}

// Both times are plain doubles, so swapping them would still decode without an error, only with
// the wrong meaning.
std::vector<std::uint8_t> EncodePong(double clientTime, double roomTime) {
  WireWriter writer;
  writer.U8(static_cast<std::uint8_t>(MessageKind::Pong));
  writer.F64(clientTime);
  writer.F64(roomTime);
  return writer.Take();
}

std::vector<std::uint8_t> EncodeClose(const std::string& reason) {
  WireWriter writer;
  writer.U8(static_cast<std::uint8_t>(MessageKind::Close));
  // Cut to the decoder's limit, counted in bytes; a longer reason would make the receiver reject
  // the whole Close message.
  writer.Text(reason.size() > MAX_REASON_BYTES ? reason.substr(0, MAX_REASON_BYTES) : reason);
  return writer.Take();
}

// Writes the header only; the caller appends records already serialised by WriteRecord. When a
// batch is split, final is true on its last message alone.
void WriteBatchHeader(WireWriter& writer, std::uint64_t firstSequence, bool final) {
  writer.U8(static_cast<std::uint8_t>(MessageKind::Batch));
  writer.VarU64(firstSequence);
  writer.Bool(final);
}

void WriteClientUnreliableHeader(WireWriter& writer, std::uint64_t sequence) {
  writer.U8(static_cast<std::uint8_t>(MessageKind::ClientUnreliable));
  writer.VarU64(sequence);
}

// Has no sequence of its own, since the one in WriteClientUnreliableHeader applies to it.
void WriteClientEntry(WireWriter& writer, const ModelPath& path, std::uint32_t property, const Value& value) {
  WritePath(writer, path);
  writer.VarU64(property);
  WriteValue(writer, value);
}

// Differs from WriteClientEntry by the sequence between property and value, so the two layouts
// cannot be read by each other's case in DecodeCommon.
void WriteServerEntry(WireWriter& writer, const UnreliableEntry& entry) {
  WritePath(writer, entry.path);
  writer.VarU64(entry.property);
  writer.VarU64(entry.sequence);
  WriteValue(writer, entry.value);
}

}  // namespace platform::room
