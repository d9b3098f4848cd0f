#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Logger.h"
#include "platform/room/Protocol.h"
#include "platform/room/RoomServerConfig.h"
#include "platform/room/RoomTransport.h"
#include "platform/room/TransportInbox.h"

namespace platform::room {

struct RoomServerStats {
  std::uint64_t joins = 0;
  std::uint64_t admissionsRefused = 0;
  // Older connections of a player dropped for its newer one.
  std::uint64_t replacedConnections = 0;
  // Members dropped because an admission no longer listed their player among the room's.
  std::uint64_t removedPlayers = 0;
  std::uint64_t malformed = 0;
  std::uint64_t timeouts = 0;
  std::uint64_t refusedWrites = 0;
  std::uint64_t repeatedDestroys = 0;
  std::uint64_t staleUnreliable = 0;
  std::uint64_t messagesIn = 0;
  std::uint64_t messagesOut = 0;
  std::uint64_t bytesIn = 0;
  std::uint64_t bytesOut = 0;
};

// The authoritative room server. Single-threaded: everything happens inside Tick, with the
// host's time. Rooms are created on first join and discarded once empty past the grace.
class RoomServer {
 public:
  RoomServer(RoomServerConfig config, ServerTransport& transport);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Handles what arrived, drops silent peers, ends expired rooms and sends what is due. now: seconds.
  void Tick(double now);

  std::size_t RoomCount() const { return rooms_.size(); }
  bool HasRoom(const std::string& name) const { return rooms_.contains(name); }
  // Clients joined to a room (0 for an unknown room).
  std::size_t ClientCount(const std::string& room) const;
  std::size_t ObjectCount(const std::string& room) const;
  // Seconds since the room was created; -1 for an unknown room.
  double RoomTime(const std::string& room) const;
  const RoomServerStats& Stats() const { return stats_; }
  Logger& Log() { return log_; }
  const RoomServerConfig& Config() const { return config_; }

 private:
  struct ModelState;
  struct ObjectState;
  struct Room;
  struct Connection;
  struct Outcome;
  struct Outbox;
  struct Answers;

  Connection& ConnectionFor(ConnectionId id);
  void HandleData(Connection& connection, std::span<const std::uint8_t> bytes);
  void HandleHello(Connection& connection, const Message& message);
  // Applies the admission answers that arrived since the last tick.
  void ApplyAnswers();
  void Admit(Connection& connection, AdmissionAnswer answer);
  void RefuseHello(Connection& connection, const std::string& reason);
  void HandleBatchPart(Connection& connection, Message& message);
  void HandleUnreliable(Connection& connection, const Message& message);
  // Applies the batch's records (the message's own, or the parts parked in pending).
  void ApplyBatch(Connection& connection, const std::vector<Record>& records);
  void ApplyRecord(Room& room, Connection& sender, const Record& record, std::uint64_t sequence, Outcome& outcome);
  void ApplySet(Room& room, Connection& sender, const Record& record, std::uint64_t sequence, Outcome& outcome);
  void ApplyOwnership(Room& room, Connection& sender, const ModelPath& path, std::int32_t wanted,
                      std::uint64_t sequence, bool request, Outcome& outcome, const MetaValue* initial = nullptr);
  void Refuse(Connection& sender, Outcome& outcome, std::uint64_t sequence, const std::string& reason,
              const Value* current = nullptr);
  ModelState* FindModel(Room& room, const ModelPath& path);
  MetaValue* FindMeta(Room& room, const ModelPath& path);
  std::int32_t EffectiveOwner(Room& room, const ModelPath& path);
  void SendSnapshot(Room& room, Connection& connection);
  void WriteModelSnapshot(const ModelState& model, ModelPath& path, Connection& connection);
  void Leave(Connection& connection);
  void Drop(ConnectionId id, const std::string& reason, bool tellPeer);
  void QueueRecord(Connection& connection, const Record& record);
  // Sends the encoded records as one batch from origin to every member but the client except.
  void Broadcast(Room& room, std::int32_t except, const Outbox& records, std::uint64_t origin);
  void FlushConnection(Connection& connection);
  void MarkDirty(Connection& connection);
  // Drops silent connections and discards rooms past their grace.
  void Scan();
  void Send(Connection& connection, Delivery delivery, std::span<const std::uint8_t> bytes);
  double RoomTimeOf(const Room& room) const;

  RoomServerConfig config_;
  ServerTransport& transport_;
  Logger log_;
  RoomServerStats stats_;
  DecodeLimits limits_;
  static constexpr double SCAN_INTERVAL = 0.1;
  double now_ = 0;
  double nextScan_ = 0;
  // Connections with something to send, flushed in id order at the end of the tick.
  std::vector<ConnectionId> dirty_;
  std::map<std::string, std::unique_ptr<Room>> rooms_;
  // Looked up for every message. Its order is unspecified: whatever depends on order sorts by id.
  std::unordered_map<ConnectionId, std::unique_ptr<Connection>> connections_;
  // Admission checks awaited, by check id. Answers come through answers_, which a late answer
  // may outlive the server in.
  std::unordered_map<std::uint64_t, ConnectionId> admitting_;
  std::shared_ptr<Answers> answers_;
  std::uint64_t nextCheck_ = 1;
  std::uint64_t nextHello_ = 1;
  TransportInbox inbox_;
  // The message being handed to the transport.
  WireWriter outgoing_;
  // Reused from message to message.
  std::unique_ptr<Message> message_;
  std::unique_ptr<Outcome> outcome_;
  std::unique_ptr<Outbox> broadcast_;
};

}  // namespace platform::room
