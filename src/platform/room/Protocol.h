#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/room/Value.h"

namespace platform::room {

// The room wire format; docs/room-protocol.md describes it byte by byte.
constexpr std::uint8_t PROTOCOL_VERSION = 1;
constexpr std::size_t MAX_ROOM_NAME_BYTES = 128;
constexpr std::size_t MAX_TEMPLATE_NAME_BYTES = 128;
constexpr std::size_t MAX_REASON_BYTES = 256;
constexpr std::size_t MAX_TICKET_BYTES = 2048;
constexpr std::size_t MAX_PATH_DEPTH = 8;

enum class MessageKind : std::uint8_t {
  // Client to server.
  Hello = 0x01,
  Batch = 0x02,
  ClientUnreliable = 0x03,
  Ping = 0x04,
  Bye = 0x05,
  // Server to client.
  Welcome = 0x81,
  Stream = 0x82,
  ServerUnreliable = 0x83,
  Pong = 0x84,
  Close = 0x85,
};

enum class RecordKind : std::uint8_t {
  Spawn = 1,
  Destroy = 2,
  Set = 3,
  AddChild = 4,
  RemoveChild = 5,
  ViewCreate = 6,
  OwnershipRequest = 7,
  BatchBegin = 8,
  BatchEnd = 9,
  Ack = 10,
  Refused = 11,
  SnapshotEnd = 12,
};

enum class Scope : std::uint8_t { Object = 0, View = 1 };
enum class CollectionKind : std::uint8_t { Set = 0, Dictionary = 1 };

struct PathStep {
  std::uint32_t collection = 0;
  std::uint64_t key = 0;
  bool operator==(const PathStep&) const = default;
};

// Where a model lives: an object's own meta (model 0) or its n-th replicated component's
// model (model n, from 1), or a scene view; then child models by collection and key.
struct ModelPath {
  Scope scope = Scope::Object;
  std::uint64_t id = 0;
  std::uint32_t model = 0;
  std::vector<PathStep> steps;
  bool operator==(const ModelPath&) const = default;
};
std::string ToString(const ModelPath& path);

struct SpawnInfo {
  std::uint64_t objectId = 0;
  std::string templateName;
  Vector3 position;
  Quaternion rotation;
  MetaValue meta;
  std::uint32_t modelCount = 0;
};

// One entry of a reliable stream. Which fields count depends on the kind.
struct Record {
  RecordKind kind = RecordKind::Set;
  ModelPath path;              // Set, AddChild, RemoveChild, OwnershipRequest
  std::uint32_t property = 0;  // Set; the collection of AddChild and RemoveChild
  Value value;                 // Set; Refused when hasValue
  bool unreliable = false;     // Set of an unreliable property (its last value, settled)
  bool hasValue = false;       // Refused
  std::uint64_t sequence = 0;  // Set when unreliable; Ack: last acknowledged; Refused: the refused write
  std::uint64_t key = 0;       // child key; object id of Destroy; view id; origin client of BatchBegin
  std::uint64_t counter = 0;   // Ack: the room's unreliable counter when acknowledged
  CollectionKind collection = CollectionKind::Set;  // AddChild
  SpawnInfo spawn;                                  // Spawn
};

struct UnreliableEntry {
  ModelPath path;
  std::uint32_t property = 0;
  std::uint64_t sequence = 0;  // server to client only; the client's message carries one for all
  Value value;
};

struct DecodeLimits {
  std::size_t maxText = 4096;
};

void WritePath(WireWriter& writer, const ModelPath& path);
ModelPath ReadPath(WireReader& reader);
void WriteRecord(WireWriter& writer, const Record& record);
Record ReadRecord(WireReader& reader, const DecodeLimits& limits);

// A decoded message. Throws WireError from Decode on anything malformed.
struct Message {
  MessageKind kind = MessageKind::Bye;
  // Hello
  std::uint8_t version = 0;
  std::string roomName;
  std::string ticket;
  // Batch: first write's sequence and whether this part ends the frame's batch.
  std::uint64_t firstSequence = 0;
  bool final = true;
  std::vector<Record> records;  // Batch, Stream
  // ClientUnreliable: one sequence for every entry.
  std::uint64_t sequence = 0;
  std::vector<UnreliableEntry> entries;  // ClientUnreliable, ServerUnreliable
  // Ping, Pong
  double clientTime = 0;
  double roomTime = 0;
  // Welcome
  std::int32_t clientId = NO_CLIENT;
  // Close
  std::string reason;
};

// Decodes a client's message (kinds below 0x80 only).
Message DecodeClientMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits);
// The same into a message whose storage is reused.
void DecodeClientMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits, Message& into);
// Decodes a server's message (kinds from 0x80 only).
Message DecodeServerMessage(std::span<const std::uint8_t> bytes, const DecodeLimits& limits);

std::vector<std::uint8_t> EncodeHello(const std::string& roomName, const std::string& ticket);
std::vector<std::uint8_t> EncodePing(double clientTime);
std::vector<std::uint8_t> EncodeBye();
std::vector<std::uint8_t> EncodeWelcome(std::int32_t clientId, double roomTime);
std::vector<std::uint8_t> EncodePong(double clientTime, double roomTime);
std::vector<std::uint8_t> EncodeClose(const std::string& reason);
// Header of a batch part; encoded records follow.
void WriteBatchHeader(WireWriter& writer, std::uint64_t firstSequence, bool final);
// Header of a client's unreliable message; entries follow (WriteClientEntry).
void WriteClientUnreliableHeader(WireWriter& writer, std::uint64_t sequence);
void WriteClientEntry(WireWriter& writer, const ModelPath& path, std::uint32_t property, const Value& value);
void WriteServerEntry(WireWriter& writer, const UnreliableEntry& entry);

}  // namespace platform::room
