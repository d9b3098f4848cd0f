#include <gtest/gtest.h>

#include "platform/room/Protocol.h"
#include "platform/room/RecordComparison.h"

namespace platform::room {
namespace {

std::vector<std::uint8_t> Frame(MessageKind kind, const std::vector<Record>& records) {
  WireWriter writer;
  if (kind == MessageKind::Batch)
    WriteBatchHeader(writer, 5, true);
  else
    writer.U8(static_cast<std::uint8_t>(kind));
  for (const auto& record : records) WriteRecord(writer, record);
  return writer.Take();
}

TEST(ProtocolTest, EveryRecordKindSurvivesTheRoundTrip) {
  ModelPath deep{Scope::View, 7, 0, {{1, (3ull << 32) | 9}, {2, 4}}};
  std::vector<Record> records;
  Record spawn;
  spawn.kind = RecordKind::Spawn;
  spawn.spawn = {(2ull << 32) | 1, "Car", {1, -2, 3.5f}, {0, 0.7071f, 0, 0.7071f}, {2, PREVENT_TAKEOVER}, 3};
  records.push_back(spawn);
  for (Value value : std::vector<Value>{NullText{}, true, std::int32_t{-7}, std::uint32_t{0xFFFFFFFFu}, 1.25f, -0.1,
                                        std::string("ABC234#1.4.2"), std::string(), Vector3{1, 2, 3},
                                        Quaternion{0, 0, 0, 1}, MetaValue{NO_CLIENT, 7}}) {
    Record set;
    set.kind = RecordKind::Set;
    set.path = deep;
    set.property = 65535;
    set.value = value;
    records.push_back(set);
  }
  Record unreliable;
  unreliable.kind = RecordKind::Set;
  unreliable.path = {Scope::Object, 5, 2, {}};
  unreliable.property = 1;
  unreliable.value = 3.0f;
  unreliable.unreliable = true;
  unreliable.sequence = 1ull << 40;
  records.push_back(unreliable);
  Record add;
  add.kind = RecordKind::AddChild;
  add.path = deep;
  add.property = 2;
  add.collection = CollectionKind::Dictionary;
  add.key = 1;
  records.push_back(add);
  Record refused;
  refused.kind = RecordKind::Refused;
  refused.sequence = 12;
  refused.hasValue = true;
  refused.value = std::int32_t{4};
  records.push_back(refused);
  Record ack;
  ack.kind = RecordKind::Ack;
  ack.sequence = 99;
  ack.counter = 100;
  records.push_back(ack);

  const Message decoded = DecodeServerMessage(Frame(MessageKind::Stream, records), {});
  ASSERT_EQ(decoded.records.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    testing::ExpectSameRecord(records[i], decoded.records[i]);
  }
  EXPECT_EQ(decoded.records[0].spawn.templateName, "Car");
  EXPECT_EQ(decoded.records[0].spawn.meta, (MetaValue{2, PREVENT_TAKEOVER}));
  EXPECT_EQ(decoded.records[0].spawn.modelCount, 3u);
}

TEST(ProtocolTest, MalformedBytesAreRefusedWithAReason) {
  Record set;
  set.kind = RecordKind::Set;
  set.value = std::string("abc");
  auto good = Frame(MessageKind::Batch, {set});
  auto truncated = good;
  truncated.pop_back();
  auto hello = EncodeHello("room", "");
  hello[2] = 200;  // room name longer than the message
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "truncated"},
      {"server kind from a client", {0x81, 1, 0, 0, 0, 0, 0, 0, 0, 0}, "unknown client message kind"},
      {"truncated record", truncated, "truncated"},
      {"unknown record", {0x02, 1, 1, 77}, "unknown record kind"},
      {"bad boolean", {0x02, 1, 2}, "bad boolean"},
      {"unknown value type", {0x02, 1, 1, 3, 0, 0, 0, 0, 1, 0, 42}, "unknown value type"},
      {"path too deep", {0x02, 1, 1, 3, 0, 0, 0, 9}, "path depth"},
      {"overlong varint", {0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "varint"},
      {"long room name", hello, "room name length"},
      {"trailing bytes", {0x05, 0}, "left over"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      DecodeClientMessage(c.bytes, {});
      ADD_FAILURE() << "decoded";
    } catch (const WireError& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
  EXPECT_NO_THROW(DecodeClientMessage(good, {}));
  DecodeLimits tight;
  tight.maxText = 2;
  EXPECT_THROW(DecodeClientMessage(good, tight), WireError);
}

}  // namespace
}  // namespace platform::room
