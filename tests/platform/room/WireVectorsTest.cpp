#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/Hmac.h"
#include "platform/room/Protocol.h"

namespace platform::room {
namespace {

// Messages beside their bytes as docs/room-protocol.md gives them (its examples). The bytes are copied
// from the doc, never produced by the encoder, so a change that moves both sides alike still fails here.
struct Example {
  const char* name;
  Message message;
  const char* hex;  // as in the doc, spaces between fields
};

std::vector<std::uint8_t> Bytes(std::string hex) {
  std::erase(hex, ' ');
  std::string bytes;
  if (!backend::FromHex(hex, bytes)) throw std::invalid_argument("bad hex: " + hex);
  return {bytes.begin(), bytes.end()};
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  return backend::ToHex(std::string(bytes.begin(), bytes.end()));
}

bool IsClientKind(MessageKind kind) {
  return static_cast<std::uint8_t>(kind) < 0x80;
}

// Through the encoders peers use.
std::vector<std::uint8_t> Encode(const Message& message) {
  WireWriter writer;
  switch (message.kind) {
    case MessageKind::Hello: return EncodeHello(message.roomName, message.ticket);
    case MessageKind::Ping: return EncodePing(message.clientTime);
    case MessageKind::Bye: return EncodeBye();
    case MessageKind::Welcome: return EncodeWelcome(message.clientId, message.roomTime);
    case MessageKind::Pong: return EncodePong(message.clientTime, message.roomTime);
    case MessageKind::Close: return EncodeClose(message.reason);
    case MessageKind::Batch: WriteBatchHeader(writer, message.firstSequence, message.final); break;
    case MessageKind::ClientUnreliable:
      WriteClientUnreliableHeader(writer, message.sequence);
      for (const auto& entry : message.entries) WriteClientEntry(writer, entry.path, entry.property, entry.value);
      break;
    case MessageKind::Stream: writer.U8(static_cast<std::uint8_t>(MessageKind::Stream)); break;
    case MessageKind::ServerUnreliable:
      writer.U8(static_cast<std::uint8_t>(MessageKind::ServerUnreliable));
      for (const auto& entry : message.entries) WriteServerEntry(writer, entry);
      break;
  }
  for (const auto& record : message.records) WriteRecord(writer, record);
  return writer.Take();
}

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void ExpectSameRecord(const Record& want, const Record& got) {
  EXPECT_EQ(want.kind, got.kind);
  EXPECT_EQ(want.path, got.path);
  EXPECT_EQ(want.property, got.property);
  EXPECT_TRUE(IdenticalValues(want.value, got.value));
  EXPECT_EQ(want.unreliable, got.unreliable);
  EXPECT_EQ(want.hasValue, got.hasValue);
  EXPECT_EQ(want.sequence, got.sequence);
  EXPECT_EQ(want.key, got.key);
  EXPECT_EQ(want.counter, got.counter);
  EXPECT_EQ(want.collection, got.collection);
  EXPECT_EQ(want.spawn.objectId, got.spawn.objectId);
  EXPECT_EQ(want.spawn.templateName, got.spawn.templateName);
  EXPECT_TRUE(IdenticalValues(want.spawn.position, got.spawn.position));
  EXPECT_TRUE(IdenticalValues(want.spawn.rotation, got.spawn.rotation));
  EXPECT_EQ(want.spawn.meta, got.spawn.meta);
  EXPECT_EQ(want.spawn.modelCount, got.spawn.modelCount);
}

void ExpectSameMessage(const Message& want, const Message& got) {
  EXPECT_EQ(want.kind, got.kind);
  EXPECT_EQ(want.version, got.version);
  EXPECT_EQ(want.roomName, got.roomName);
  EXPECT_EQ(want.ticket, got.ticket);
  EXPECT_EQ(want.firstSequence, got.firstSequence);
  EXPECT_EQ(want.final, got.final);
  EXPECT_EQ(want.sequence, got.sequence);
  EXPECT_TRUE(SameBits(want.clientTime, got.clientTime));
  EXPECT_TRUE(SameBits(want.roomTime, got.roomTime));
  EXPECT_EQ(want.clientId, got.clientId);
  EXPECT_EQ(want.reason, got.reason);
  ASSERT_EQ(want.records.size(), got.records.size());
  for (std::size_t i = 0; i < want.records.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    ExpectSameRecord(want.records[i], got.records[i]);
  }
  ASSERT_EQ(want.entries.size(), got.entries.size());
  for (std::size_t i = 0; i < want.entries.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(want.entries[i].path, got.entries[i].path);
    EXPECT_EQ(want.entries[i].property, got.entries[i].property);
    EXPECT_EQ(want.entries[i].sequence, got.entries[i].sequence);
    EXPECT_TRUE(IdenticalValues(want.entries[i].value, got.entries[i].value));
  }
}

// Object 5's first replicated component: the model most examples write to.
const ModelPath COMPONENT{Scope::Object, 5, 1, {}};
// Object ids carry their creator's client id in the upper half.
constexpr std::uint64_t FIRST_OBJECT_OF_CLIENT_1 = (1ull << 32) | 1;
constexpr std::uint64_t FIRST_OBJECT_OF_CLIENT_2 = (2ull << 32) | 1;

Message Of(MessageKind kind) {
  Message message;
  message.kind = kind;
  return message;
}

Message Hello(std::string room, std::string ticket) {
  Message message = Of(MessageKind::Hello);
  message.version = 1;
  message.roomName = std::move(room);
  message.ticket = std::move(ticket);
  return message;
}

Message Welcome(std::int32_t clientId, double roomTime) {
  Message message = Of(MessageKind::Welcome);
  message.clientId = clientId;
  message.roomTime = roomTime;
  return message;
}

Message Times(MessageKind kind, double clientTime, double roomTime = 0) {
  Message message = Of(kind);
  message.clientTime = clientTime;
  message.roomTime = roomTime;
  return message;
}

Message Close(std::string reason) {
  Message message = Of(MessageKind::Close);
  message.reason = std::move(reason);
  return message;
}

// A client's batch of one frame's writes.
Message Batch(std::uint64_t firstSequence, bool final, std::vector<Record> records) {
  Message message = Of(MessageKind::Batch);
  message.firstSequence = firstSequence;
  message.final = final;
  message.records = std::move(records);
  return message;
}

Message Stream(std::vector<Record> records) {
  Message message = Of(MessageKind::Stream);
  message.records = std::move(records);
  return message;
}

Record Set(ModelPath path, std::uint32_t property, Value value) {
  Record record;
  record.kind = RecordKind::Set;
  record.path = std::move(path);
  record.property = property;
  record.value = std::move(value);
  return record;
}

Record Settled(ModelPath path, std::uint32_t property, std::uint64_t sequence, Value value) {
  Record record = Set(std::move(path), property, std::move(value));
  record.unreliable = true;
  record.sequence = sequence;
  return record;
}

Record Keyed(RecordKind kind, std::uint64_t key) {
  Record record;
  record.kind = kind;
  record.key = key;
  return record;
}

Record Bare(RecordKind kind) {
  Record record;
  record.kind = kind;
  return record;
}

Record Child(RecordKind kind, ModelPath parent, std::uint32_t collection, std::uint64_t key,
             CollectionKind collectionKind = CollectionKind::Set) {
  Record record;
  record.kind = kind;
  record.path = std::move(parent);
  record.property = collection;
  record.key = key;
  record.collection = collectionKind;
  return record;
}

Record OwnershipRequest(ModelPath path) {
  Record record;
  record.kind = RecordKind::OwnershipRequest;
  record.path = std::move(path);
  return record;
}

Record Spawn(SpawnInfo spawn) {
  Record record;
  record.kind = RecordKind::Spawn;
  record.spawn = std::move(spawn);
  return record;
}

Record Ack(std::uint64_t last, std::uint64_t counter) {
  Record record;
  record.kind = RecordKind::Ack;
  record.sequence = last;
  record.counter = counter;
  return record;
}

Record Refused(std::uint64_t sequence, std::optional<Value> held) {
  Record record;
  record.kind = RecordKind::Refused;
  record.sequence = sequence;
  record.hasValue = held.has_value();
  if (held) record.value = *held;
  return record;
}

UnreliableEntry Entry(ModelPath path, std::uint32_t property, std::uint64_t sequence, Value value) {
  return {std::move(path), property, sequence, std::move(value)};
}

Message ClientUnreliable(std::uint64_t sequence, std::vector<UnreliableEntry> entries) {
  Message message = Of(MessageKind::ClientUnreliable);
  message.sequence = sequence;
  message.entries = std::move(entries);
  return message;
}

Message ServerUnreliable(std::vector<UnreliableEntry> entries) {
  Message message = Of(MessageKind::ServerUnreliable);
  message.entries = std::move(entries);
  return message;
}

// The doc's examples, in its order.
const std::vector<Example>& Examples() {
  static const std::vector<Example> examples = {
      {"hello", Hello("ab", "xyz"), "01 01 02 6162 03 78797a"},
      {"hello without a ticket", Hello("room", ""), "01 01 04 726f6f6d 00"},
      {"welcome", Welcome(70, 0.25), "81 8c01 000000000000d03f"},
      {"ping", Times(MessageKind::Ping, 2.0), "04 0000000000000040"},
      {"pong", Times(MessageKind::Pong, 2.0, 10.0), "84 0000000000000040 0000000000002440"},
      {"bye", Of(MessageKind::Bye), "05"},
      {"close", Close("room full"), "85 09 726f6f6d2066756c6c"},

      {"null text", Batch(1, true, {Set(COMPONENT, 3, NullText{})}), "02 01 01 03 00 05 01 00 03 00 00"},
      {"bool", Batch(1, true, {Set(COMPONENT, 3, true)}), "02 01 01 03 00 05 01 00 03 00 01 01"},
      {"int32", Batch(1, true, {Set(COMPONENT, 3, std::int32_t{-3})}), "02 01 01 03 00 05 01 00 03 00 02 05"},
      {"int32 at its lowest", Batch(1, true, {Set(COMPONENT, 3, std::int32_t{-2147483647 - 1})}),
       "02 01 01 03 00 05 01 00 03 00 02 ffffffff0f"},
      {"uint32", Batch(1, true, {Set(COMPONENT, 3, std::uint32_t{300})}), "02 01 01 03 00 05 01 00 03 00 03 ac02"},
      {"uint32 at its highest", Batch(1, true, {Set(COMPONENT, 3, std::uint32_t{0xFFFFFFFF})}),
       "02 01 01 03 00 05 01 00 03 00 03 ffffffff0f"},
      {"float", Batch(1, true, {Set(COMPONENT, 3, 1.5f)}), "02 01 01 03 00 05 01 00 03 00 04 0000c03f"},
      {"double", Batch(1, true, {Set(COMPONENT, 3, -0.1)}), "02 01 01 03 00 05 01 00 03 00 05 9a9999999999b9bf"},
      {"text", Batch(1, true, {Set(COMPONENT, 3, std::string("Hi"))}), "02 01 01 03 00 05 01 00 03 00 06 02 4869"},
      {"empty text", Batch(1, true, {Set(COMPONENT, 3, std::string())}), "02 01 01 03 00 05 01 00 03 00 06 00"},
      {"vector3", Batch(1, true, {Set(COMPONENT, 3, Vector3{1, -2, 0.5f})}),
       "02 01 01 03 00 05 01 00 03 00 07 0000803f 000000c0 0000003f"},
      {"quaternion", Batch(1, true, {Set(COMPONENT, 3, Quaternion{0, 0.5f, 0, 1})}),
       "02 01 01 03 00 05 01 00 03 00 08 00000000 0000003f 00000000 0000803f"},
      {"meta", Batch(1, true, {Set(COMPONENT, 0, MetaValue{2, PREVENT_TAKEOVER | DESTROY_WHEN_OWNER_LEAVES})}),
       "02 01 01 03 00 05 01 00 00 00 09 04 03"},
      {"meta without owner", Batch(1, true, {Set(COMPONENT, 0, MetaValue{NO_CLIENT, DESTROY_WHEN_LAST_CLIENT_LEAVES})}),
       "02 01 01 03 00 05 01 00 00 00 09 01 04"},

      {"a spawn and its first value",
       Batch(7, true,
             {Spawn({FIRST_OBJECT_OF_CLIENT_1,
                     "Car",
                     {1, 0, -2},
                     {0, 0, 0, 1},
                     {1, PREVENT_TAKEOVER | DESTROY_WHEN_OWNER_LEAVES},
                     2}),
              Set({Scope::Object, FIRST_OBJECT_OF_CLIENT_1, 1, {}}, 1, std::int32_t{4})}),
       "02 07 01 01 8180808010 03 436172 0000803f 00000000 000000c0 00000000 00000000 00000000 0000803f 02 03 02"
       " 03 00 8180808010 01 00 01 00 02 08"},
      {"a part of a batch asking for ownership", Batch(2, false, {OwnershipRequest(COMPONENT)}),
       "02 02 00 07 00 05 01 00"},
      {"a settled unreliable value", Batch(3, true, {Settled({Scope::Object, 5, 2, {}}, 4, 300, 0.5f)}),
       "02 03 01 03 00 05 02 00 04 01 ac02 04 0000003f"},
      {"a set deep in a scene view",
       Stream({Set({Scope::View, 3, 0, {{1, FIRST_OBJECT_OF_CLIENT_1}, {2, 7}}}, 1, true)}),
       "82 03 01 03 00 02 01 8180808010 02 07 01 00 01 01"},
      {"a view with a dictionary entry added and removed",
       Stream({Keyed(RecordKind::ViewCreate, 3),
               Child(RecordKind::AddChild, {Scope::View, 3, 0, {}}, 1, 9, CollectionKind::Dictionary),
               Child(RecordKind::RemoveChild, {Scope::View, 3, 0, {}}, 1, 9)}),
       "82 06 03 04 01 03 00 00 01 01 09 05 01 03 00 00 01 09"},
      {"another client's destroy between batch marks",
       Stream({Keyed(RecordKind::BatchBegin, 2), Keyed(RecordKind::Destroy, FIRST_OBJECT_OF_CLIENT_2),
               Bare(RecordKind::BatchEnd)}),
       "82 08 02 02 8180808020 09"},
      {"refusals and the acknowledgement", Stream({Refused(5, std::int32_t{4}), Refused(6, std::nullopt), Ack(7, 12)}),
       "82 0b 05 01 02 08 0b 06 00 0a 07 0c"},
      {"the end of a snapshot", Stream({Bare(RecordKind::SnapshotEnd)}), "82 0c"},
      {"a client's unreliable values",
       ClientUnreliable(4, {Entry({Scope::Object, 5, 2, {}}, 4, 0, 0.5f), Entry({Scope::View, 3, 0, {}}, 5, 0, 2.0f)}),
       "03 04 00 05 02 00 04 04 0000003f 01 03 00 00 05 04 00000040"},
      {"the server's unreliable value", ServerUnreliable({Entry({Scope::Object, 5, 2, {}}, 4, 9, 0.5f)}),
       "83 00 05 02 00 04 09 04 0000003f"},
  };
  return examples;
}

TEST(WireVectorsTest, EachMessageEncodesToTheDocumentedBytes) {
  for (const auto& example : Examples()) {
    SCOPED_TRACE(example.name);
    EXPECT_EQ(Hex(Encode(example.message)), Hex(Bytes(example.hex)));
  }
}

TEST(WireVectorsTest, TheDocumentedBytesDecodeToEachMessage) {
  for (const auto& example : Examples()) {
    SCOPED_TRACE(example.name);
    const auto bytes = Bytes(example.hex);
    try {
      ExpectSameMessage(example.message, IsClientKind(example.message.kind) ? DecodeClientMessage(bytes, {})
                                                                            : DecodeServerMessage(bytes, {}));
    } catch (const WireError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace platform::room
