#pragma once

#include <cstdint>
#include <vector>

#include "platform/room/ObjectSpawner.h"
#include "platform/room/Outbox.h"
#include "platform/room/Protocol.h"
#include "platform/room/RoomClientStats.h"

namespace platform::room {

// Applies what the room sends a client: the snapshot of a join, batches of one writer's frame
// kept together, loose records, acknowledgements and refusals, and unreliable values.
class SnapshotApplier {
 public:
  SnapshotApplier(ObjectSpawner& spawner, Outbox& outbox, RoomClientStats& stats);

  void AddToSnapshot(Record record);
  // Takes the snapshot in: the views into the spawner's unbound views, the objects it returns.
  std::vector<PendingSpawn> TakeSnapshot();
  // A record of the joined room's stream; false on a batch inside a batch.
  bool Receive(Record record);
  void ApplyUnreliable(const UnreliableEntry& entry);
  // Drops a snapshot or batch half received.
  void Reset();

 private:
  void ApplyBatch(std::vector<Record>& records);
  void ApplyRecord(const Record& record);
  void ApplyLoose(const Record& record);
  void Settle(const Outbox::InFlight& write, std::uint64_t counter);
  // Whether an unreliable value is newer than the last the property took; counts a stale one.
  bool TakeSequence(PropertyBase& property, std::uint64_t sequence);

  ObjectSpawner& spawner_;
  Outbox& outbox_;
  RoomClientStats& stats_;
  bool inBatch_ = false;
  std::vector<Record> batch_;
  std::vector<Record> snapshot_;
};

}  // namespace platform::room
