/*
 * Holds room protocol messages next to their documented bytes and checks them in both directions.
 * Examples supplies one table for two tests: one encodes each message and compares the hex, the
 * other decodes the hex and compares the fields. Encode picks the encoder for a message kind, and
 * IsClientKind picks the decoder, since client and server messages are read by different
 * functions. The small builders above the table keep its entries short by filling in the parts
 * that examples have in common.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/Hmac.h"
#include "platform/room/Protocol.h"
#include "platform/room/RecordComparison.h"

namespace platform::room {
namespace {

// Messages beside their bytes as docs/room-protocol.md gives them (its examples). The bytes are copied
// from the doc, never produced by the encoder, so a change that moves both sides alike still fails here.
struct Example {
  const char* name;
  Message message;
  const char* hex;  // as in the doc, spaces between fields
};

// Throws on text that isn't hex, so a slip in the table shows up as a bad example and not as a
// wrong encoding.
std::vector<std::uint8_t> Bytes(std::string hex) {
  std::erase(hex, ' ');
  std::string bytes;
  if (!net::FromHex(hex, bytes)) throw std::invalid_argument("bad hex: " + hex);
  return {bytes.begin(), bytes.end()};
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  return net::ToHex(std::string(bytes.begin(), bytes.end()));
}

// The kind byte tells the direction: client messages lie below 0x80 and server messages from 0x80
// up, as with Ping 04 and its answer Pong 84.
bool IsClientKind(MessageKind kind) {
  return static_cast<std::uint8_t>(kind) < 0x80;
}

// Through the encoders peers use.
std::vector<std::uint8_t> Encode(const Message& message) {
  WireWriter writer;
  switch (message.kind) {
    // EncodeHello takes no version, so message.version is not used here. The version byte 01 in
    // the examples is checked against the one that the encoder writes by itself.
    case MessageKind::Hello: return EncodeHello(message.roomName, message.ticket);
    case MessageKind::Ping: return EncodePing(message.clientTime);
    case MessageKind::Bye: return EncodeBye();
    case MessageKind::Welcome: return EncodeWelcome(message.clientId, message.roomTime);
    case MessageKind::Pong: return EncodePong(message.clientTime, message.roomTime);
    case MessageKind::Close: return EncodeClose(message.reason);
    // Kinds with a body of records or entries break out of the switch after their header, while
    // the ones above return a finished message.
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
  // Adds the records of a Batch or a Stream. The unreliable kinds get here too, but their examples
  // have no records, so nothing follows their entries.
  for (const auto& record : message.records) WriteRecord(writer, record);
  return writer.Take();
}

void ExpectSameMessage(const Message& want, const Message& got) {
  EXPECT_EQ(want.kind, got.kind);
  EXPECT_EQ(want.version, got.version);
  EXPECT_EQ(want.roomName, got.roomName);
  EXPECT_EQ(want.ticket, got.ticket);
  EXPECT_EQ(want.firstSequence, got.firstSequence);
  EXPECT_EQ(want.final, got.final);
  EXPECT_EQ(want.sequence, got.sequence);
  EXPECT_TRUE(IdenticalValues(want.clientTime, got.clientTime));
  EXPECT_TRUE(IdenticalValues(want.roomTime, got.roomTime));
  EXPECT_EQ(want.clientId, got.clientId);
  EXPECT_EQ(want.reason, got.reason);
  // ASSERT leaves the function when the counts differ; the loop below indexes both lists and would
  // otherwise run past the shorter one.
  ASSERT_EQ(want.records.size(), got.records.size());
  for (std::size_t i = 0; i < want.records.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    testing::ExpectSameRecord(want.records[i], got.records[i]);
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
// As a varint this is 81 80 80 80 20: the low seven bits give 1, three groups are zero, and the
// client id 2 ends up in the fifth byte as 2 << 4 = 0x20. For client 1 that byte is 0x10.
constexpr std::uint64_t FIRST_OBJECT_OF_CLIENT_2 = (2ull << 32) | 1;

// A client's batch of one frame's writes.
Message Batch(std::uint64_t firstSequence, bool final, std::vector<Record> records) {
  return {.kind = MessageKind::Batch, .firstSequence = firstSequence, .final = final, .records = std::move(records)};
}

// A Stream has no header beyond its kind byte: its records follow at once, without a first
// sequence or a final mark.
Message Stream(std::vector<Record> records) {
  return {.kind = MessageKind::Stream, .records = std::move(records)};
}

Record Set(ModelPath path, std::uint32_t property, Value value) {
  return {.kind = RecordKind::Set, .path = std::move(path), .property = property, .value = std::move(value)};
}

// The doc's value examples: a batch of first sequence 1, final, setting one property of COMPONENT.
Message OneValue(Value value, std::uint32_t property = 3) {
  // These examples share the bytes 02 01 01 03 00 05 01 00 03 00: batch, first sequence 1, final,
  // then a Set in object scope on object 5, component 1, with no child steps, property 3, not
  // unreliable. The value's type and content come after them. The meta examples pass property 0,
  // so their ninth byte is 00.
  return Batch(1, true, {Set(COMPONENT, property, std::move(value))});
}

// The doc's examples, in its order.
const std::vector<Example>& Examples() {
  // Scene view 3 itself, written as 01 03 00 00: view scope, id 3, component 0 and no child steps.
  // A deeper path has its step count in the last place, followed by a collection id and a key for
  // each step.
  const ModelPath view{Scope::View, 3, 0, {}};
  // The second component of object 5, written as 00 05 02 00.
  const ModelPath unreliableModel{Scope::Object, 5, 2, {}};
  // Built on the first call and kept, so both tests read the same table. Unsigned integers are
  // varints with the low seven bits first: 300 becomes ac 02. Signed ones are zigzag coded before
  // that, so -3 becomes 05. Client ids are signed too: 70 is doubled to 140 and written 8c 01, and
  // NO_CLIENT is 01 in the meta example. Floats and doubles are little-endian, so 1.5f is 00 00 c0
  // 3f.
  static const std::vector<Example> examples = {
      {"hello",
       {.kind = MessageKind::Hello, .version = 1, .roomName = "ab", .ticket = "xyz"},
       "01 01 02 6162 03 78797a"},
      {"hello without a ticket",
       {.kind = MessageKind::Hello, .version = 1, .roomName = "room"},
       "01 01 04 726f6f6d 00"},
      {"welcome", {.kind = MessageKind::Welcome, .roomTime = 0.25, .clientId = 70}, "81 8c01 000000000000d03f"},
      {"ping", {.kind = MessageKind::Ping, .clientTime = 2.0}, "04 0000000000000040"},
      {"pong",
       {.kind = MessageKind::Pong, .clientTime = 2.0, .roomTime = 10.0},
       "84 0000000000000040 0000000000002440"},
      {"bye", {.kind = MessageKind::Bye}, "05"},
      {"close", {.kind = MessageKind::Close, .reason = "room full"}, "85 09 726f6f6d2066756c6c"},

      {"null text", OneValue(NullText{}), "02 01 01 03 00 05 01 00 03 00 00"},
      {"bool", OneValue(true), "02 01 01 03 00 05 01 00 03 00 01 01"},
      {"int32", OneValue(std::int32_t{-3}), "02 01 01 03 00 05 01 00 03 00 02 05"},
      {"int32 at its lowest", OneValue(std::int32_t{-2147483647 - 1}), "02 01 01 03 00 05 01 00 03 00 02 ffffffff0f"},
      {"uint32", OneValue(std::uint32_t{300}), "02 01 01 03 00 05 01 00 03 00 03 ac02"},
      {"uint32 at its highest", OneValue(std::uint32_t{0xFFFFFFFF}), "02 01 01 03 00 05 01 00 03 00 03 ffffffff0f"},
      {"float", OneValue(1.5f), "02 01 01 03 00 05 01 00 03 00 04 0000c03f"},
      {"double", OneValue(-0.1), "02 01 01 03 00 05 01 00 03 00 05 9a9999999999b9bf"},
      {"text", OneValue(std::string("Hi")), "02 01 01 03 00 05 01 00 03 00 06 02 4869"},
      {"empty text", OneValue(std::string()), "02 01 01 03 00 05 01 00 03 00 06 00"},
      {"vector3", OneValue(Vector3{1, -2, 0.5f}), "02 01 01 03 00 05 01 00 03 00 07 0000803f 000000c0 0000003f"},
      {"quaternion", OneValue(Quaternion{0, 0.5f, 0, 1}),
       "02 01 01 03 00 05 01 00 03 00 08 00000000 0000003f 00000000 0000803f"},
      {"meta", OneValue(MetaValue{2, PREVENT_TAKEOVER | DESTROY_WHEN_OWNER_LEAVES}, 0),
       "02 01 01 03 00 05 01 00 00 00 09 04 03"},
      {"meta without owner", OneValue(MetaValue{NO_CLIENT, DESTROY_WHEN_LAST_CLIENT_LEAVES}, 0),
       "02 01 01 03 00 05 01 00 00 00 09 01 04"},

      {"a spawn and its first value",
       Batch(7, true,
             {{.kind = RecordKind::Spawn,
               .spawn = {FIRST_OBJECT_OF_CLIENT_1,
                         "Car",
                         {1, 0, -2},
                         {0, 0, 0, 1},
                         {1, PREVENT_TAKEOVER | DESTROY_WHEN_OWNER_LEAVES},
                         2}},
              Set({Scope::Object, FIRST_OBJECT_OF_CLIENT_1, 1, {}}, 1, std::int32_t{4})}),
       "02 07 01 01 8180808010 03 436172 0000803f 00000000 000000c0 00000000 00000000 00000000 0000803f 02 03 02"
       " 03 00 8180808010 01 00 01 00 02 08"},
      {"a part of a batch asking for ownership",
       Batch(2, false, {{.kind = RecordKind::OwnershipRequest, .path = COMPONENT}}), "02 02 00 07 00 05 01 00"},
      {"a settled unreliable value",
       Batch(3, true,
             {{.kind = RecordKind::Set,
               .path = unreliableModel,
               .property = 4,
               .value = 0.5f,
               .unreliable = true,
               .sequence = 300}}),
       "02 03 01 03 00 05 02 00 04 01 ac02 04 0000003f"},
      {"a set deep in a scene view",
       Stream({Set({Scope::View, 3, 0, {{1, FIRST_OBJECT_OF_CLIENT_1}, {2, 7}}}, 1, true)}),
       "82 03 01 03 00 02 01 8180808010 02 07 01 00 01 01"},
      {"a view with a dictionary entry added and removed",
       Stream({{.kind = RecordKind::ViewCreate, .key = 3},
               {.kind = RecordKind::AddChild,
                .path = view,
                .property = 1,
                .key = 9,
                .collection = CollectionKind::Dictionary},
               {.kind = RecordKind::RemoveChild, .path = view, .property = 1, .key = 9}}),
       "82 06 03 04 01 03 00 00 01 01 09 05 01 03 00 00 01 09"},
      {"another client's destroy between batch marks",
       Stream({{.kind = RecordKind::BatchBegin, .key = 2},
               {.kind = RecordKind::Destroy, .key = FIRST_OBJECT_OF_CLIENT_2},
               {.kind = RecordKind::BatchEnd}}),
       "82 08 02 02 8180808020 09"},
      {"refusals and the acknowledgement",
       Stream({{.kind = RecordKind::Refused, .value = std::int32_t{4}, .hasValue = true, .sequence = 5},
               {.kind = RecordKind::Refused, .sequence = 6},
               {.kind = RecordKind::Ack, .sequence = 7, .counter = 12}}),
       "82 0b 05 01 02 08 0b 06 00 0a 07 0c"},
      {"the end of a snapshot", Stream({{.kind = RecordKind::SnapshotEnd}}), "82 0c"},
      {"a client's unreliable values",
       {.kind = MessageKind::ClientUnreliable,
        .sequence = 4,
        .entries = {{unreliableModel, 4, 0, 0.5f}, {view, 5, 0, 2.0f}}},
       "03 04 00 05 02 00 04 04 0000003f 01 03 00 00 05 04 00000040"},
      {"the server's unreliable value",
       {.kind = MessageKind::ServerUnreliable, .entries = {{unreliableModel, 4, 9, 0.5f}}},
       "83 00 05 02 00 04 09 04 0000003f"},
  };
  return examples;
}

TEST(WireVectorsTest, EachMessageEncodesToTheDocumentedBytes) {
  for (const auto& example : Examples()) {
    SCOPED_TRACE(example.name);
    // The documented text goes through Bytes and Hex as well, which drops its spaces, and a
    // mismatch then prints as two hex strings that can be compared by eye.
    EXPECT_EQ(Hex(Encode(example.message)), Hex(Bytes(example.hex)));
  }
}

TEST(WireVectorsTest, TheDocumentedBytesDecodeToEachMessage) {
  for (const auto& example : Examples()) {
    SCOPED_TRACE(example.name);
    const auto bytes = Bytes(example.hex);
    // A decoder rejects bytes by throwing WireError. Catching it inside the loop records the
    // failure under the example's name and lets the remaining examples run.
    try {
      // The example's own kind chooses the decoder, so a wrong kind byte in the hex shows up as a
      // decoding error or as a difference in kind.
      ExpectSameMessage(example.message, IsClientKind(example.message.kind) ? DecodeClientMessage(bytes, {})
                                                                            : DecodeServerMessage(bytes, {}));
    } catch (const WireError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace platform::room
