// Writes the committed seed corpus of the room fuzz targets: fuzz/corpus/{server,client}/.
// Run from the repository root after a change to the wire format.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "RoomFuzzInputs.h"

using namespace platform;
using namespace platform::room;
using platform::room::fuzz::AppendChunk;

namespace {

// Builds one message: a header, then the records in the order given. first and final go into the
// header of a Batch; other kinds get just their kind byte, and the two arguments are ignored.
std::vector<std::uint8_t> Records(MessageKind kind, const std::vector<Record>& records, std::uint64_t first = 1,
                                  bool final = true) {
  WireWriter writer;
  if (kind == MessageKind::Batch)
    WriteBatchHeader(writer, first, final);
  else
    writer.U8(static_cast<std::uint8_t>(kind));
  for (auto& record : records) WriteRecord(writer, record);
  return writer.Take();
}

// unreliable and sequence are filled in when a reliable message carries the value of an unreliable
// property, as the seeds do for property 3; ordinary sets keep false and 0.
Record Set(ModelPath path, std::uint32_t property, Value value, bool unreliable = false, std::uint64_t sequence = 0) {
  Record record;
  record.kind = RecordKind::Set;
  record.path = std::move(path);
  record.property = property;
  record.value = std::move(value);
  record.unreliable = unreliable;
  record.sequence = sequence;
  return record;
}

// For records that need no more than a key, whose meaning depends on the kind: the object to
// destroy or the view to create, for example.
Record Simple(RecordKind kind, std::uint64_t key = 0) {
  Record record;
  record.kind = kind;
  record.key = key;
  return record;
}

// "Thing" is the template name that RunClientInput registers, so the client has something to
// build. The owner is separate from the id, which lets a seed spawn an object with no owner.
Record Spawn(std::uint64_t id, std::int32_t owner) {
  Record record;
  record.kind = RecordKind::Spawn;
  record.spawn = {id, "Thing", {1, 2, 3}, {0, 0, 0, 1}, {owner, DESTROY_WHEN_OWNER_LEAVES}, 2};
  return record;
}

// The collection's number travels in the property field. Number and kind have to agree with
// FuzzModel, where 4 is the set and 5 the dictionary.
Record Add(ModelPath path, std::uint32_t collection, CollectionKind kind, std::uint64_t key) {
  Record record;
  record.kind = RecordKind::AddChild;
  record.path = std::move(path);
  record.property = collection;
  record.collection = kind;
  record.key = key;
  return record;
}

void Write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main() {
  const std::filesystem::path root = "fuzz/corpus";
  std::filesystem::create_directories(root / "server");
  std::filesystem::create_directories(root / "client");
  // The upper 32 bits hold the client's number and the lower ones count its objects, so client 1's
  // first id is 4294967297. The 1ull is needed, as shifting a 32-bit int by 32 is undefined.
  const std::uint64_t mine = (1ull << 32) | 1;
  const ModelPath model1{Scope::Object, mine, 1, {}};
  const ModelPath view{Scope::View, 1, 0, {}};

  {  // a client's whole session
    std::vector<std::uint8_t> input;
    AppendChunk(input, Delivery::Reliable, EncodeHello("FUZZ#1", "ticket"));
    // Order matters inside the batch: an object or view comes before the sets on it, and the child
    // in collection 4 is added before its property 1 is set. The batch holds nine records numbered
    // from 1, so the next batch starts at 10.
    AppendChunk(
        input, Delivery::Reliable,
        Records(MessageKind::Batch, {Spawn(mine, 1), Set(model1, 0, MetaValue{1, 0}), Set(model1, 1, std::int32_t{5}),
                                     Set(model1, 2, std::string("name")), Simple(RecordKind::ViewCreate, 1),
                                     Set(view, 1, std::int32_t{3}), Add(view, 4, CollectionKind::Set, (1ull << 32) | 1),
                                     Set({Scope::View, 1, 0, {{4, (1ull << 32) | 1}}}, 1, std::int32_t{9}),
                                     Add(view, 5, CollectionKind::Dictionary, 7)}));
    WireWriter unreliable;
    WriteClientUnreliableHeader(unreliable, 1);
    WriteClientEntry(unreliable, model1, 3, 1.5f);
    AppendChunk(input, Delivery::Unreliable, unreliable.Take());
    AppendChunk(input, Delivery::Reliable,
                Records(MessageKind::Batch,
                        {Set(model1, 3, 2.5f, true, 1), Set({Scope::Object, mine, 0, {}}, 0, MetaValue{NO_CLIENT, 0}),
                         Simple(RecordKind::Destroy, mine)},
                        10));
    AppendChunk(input, Delivery::Unreliable, EncodePing(0.5));
    AppendChunk(input, Delivery::Reliable, EncodeBye());
    Write(root / "server" / "session", input);
  }
  {  // a batch split in two parts, then a sequence gap
    std::vector<std::uint8_t> input;
    AppendChunk(input, Delivery::Reliable, EncodeHello("FUZZ#1", ""));
    // One record, numbered 1, with final false: the batch stays open until the next message, which
    // starts at 2.
    AppendChunk(input, Delivery::Reliable, Records(MessageKind::Batch, {Simple(RecordKind::ViewCreate, 2)}, 1, false));
    AppendChunk(input, Delivery::Reliable, Records(MessageKind::Batch, {Set({Scope::View, 2, 0, {}}, 1, true)}, 2));
    // Number 3 would follow here, so 7 skips four numbers.
    AppendChunk(input, Delivery::Reliable, Records(MessageKind::Batch, {Simple(RecordKind::Destroy, 99)}, 7));
    Write(root / "server" / "parts-and-gap", input);
  }
  {  // forged ids and bytes that do not decode
    std::vector<std::uint8_t> input;
    AppendChunk(input, Delivery::Reliable, EncodeHello("FUZZ#1", ""));
    // The id and the owner name client 2 although this side plays client 1, and the set key 5 has
    // no client number in its upper half.
    AppendChunk(input, Delivery::Reliable,
                Records(MessageKind::Batch, {Spawn((2ull << 32) | 1, 2), Add(view, 4, CollectionKind::Set, 5)}));
    AppendChunk(input, Delivery::Reliable, {0x02, 3, 1, 3, 0, 0, 0, 9});
    Write(root / "server" / "forged-and-malformed", input);
  }
  {  // a server's stream: welcome, snapshot, batches, answers
    std::vector<std::uint8_t> input;
    AppendChunk(input, Delivery::Reliable, EncodeWelcome(1, 12.5));
    const std::uint64_t theirs = (2ull << 32) | 1;
    const ModelPath theirModel{Scope::Object, theirs, 2, {}};
    // The view and the child are created before properties are set on them, and SnapshotEnd closes
    // the snapshot. The welcome made this side client 1, so theirs, with 2 in the upper half, is
    // another client's object.
    AppendChunk(input, Delivery::Reliable,
                Records(MessageKind::Stream, {Simple(RecordKind::ViewCreate, 1), Set(view, 1, std::int32_t{4}),
                                              Add(view, 4, CollectionKind::Set, theirs),
                                              Set({Scope::View, 1, 0, {{4, theirs}}}, 1, std::int32_t{2}),
                                              Spawn(theirs, 2), Set(theirModel, 2, std::string("x")),
                                              Set(theirModel, 3, 1.0f, true, 3), Simple(RecordKind::SnapshotEnd)}));
    Record begin = Simple(RecordKind::BatchBegin, 2);
    Record ack;
    ack.kind = RecordKind::Ack;
    ack.sequence = 2;
    ack.counter = 4;
    Record refused;
    refused.kind = RecordKind::Refused;
    refused.sequence = 1;
    refused.hasValue = true;
    refused.value = std::int32_t{8};
    // theirs + 1 changes just the lower half, giving client 2's second id, here spawned with no
    // owner. BatchEnd comes before the refusal and the acknowledgement, so those are read outside
    // the batch.
    AppendChunk(
        input, Delivery::Reliable,
        Records(MessageKind::Stream,
                {begin, Spawn(theirs + 1, NO_CLIENT), Set({Scope::Object, theirs + 1, 1, {}}, 1, std::int32_t{6}),
                 Set(theirModel, 1, std::int32_t{7}), Add(view, 5, CollectionKind::Dictionary, 3),
                 Simple(RecordKind::BatchEnd), refused, ack, Set({Scope::Object, theirs, 0, {}}, 0, MetaValue{1, 0})}));
    WireWriter unreliable;
    unreliable.U8(static_cast<std::uint8_t>(MessageKind::ServerUnreliable));
    WriteServerEntry(unreliable, {theirModel, 3, 9, 2.0f});
    AppendChunk(input, Delivery::Unreliable, unreliable.Take());
    AppendChunk(input, Delivery::Unreliable, EncodePong(0.01, 12.6));
    AppendChunk(
        input, Delivery::Reliable,
        Records(MessageKind::Stream, {begin, Simple(RecordKind::Destroy, theirs), Simple(RecordKind::BatchEnd)}));
    AppendChunk(input, Delivery::Reliable, EncodeClose("kicked"));
    Write(root / "client" / "session", input);
  }
  {  // out of turn: state before the welcome, a batch inside a batch
    std::vector<std::uint8_t> input;
    AppendChunk(input, Delivery::Reliable, Records(MessageKind::Stream, {Simple(RecordKind::SnapshotEnd)}));
    Write(root / "client" / "stream-before-welcome", input);
    // The buffer is reused, so it is emptied; otherwise the second seed would begin with the first
    // one's early SnapshotEnd.
    input.clear();
    AppendChunk(input, Delivery::Reliable, EncodeWelcome(1, 0));
    // The snapshot is ended first, so what is out of turn is the second BatchBegin, with no
    // BatchEnd before it.
    AppendChunk(input, Delivery::Reliable,
                Records(MessageKind::Stream, {Simple(RecordKind::SnapshotEnd), Simple(RecordKind::BatchBegin, 2),
                                              Simple(RecordKind::BatchBegin, 2)}));
    Write(root / "client" / "nested-batch", input);
  }
  std::cout << "seed corpus written under " << root << "\n";
  return 0;
}
