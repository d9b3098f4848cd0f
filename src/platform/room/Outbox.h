#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/room/Protocol.h"
#include "platform/room/ReplicatedModel.h"
#include "platform/room/RoomClientConfig.h"
#include "platform/room/RoomClientStats.h"

namespace platform::room {

class RoomClient;
class RoomConnection;

// What a room client's models write, on its way to the server: reliable records sent in one
// batch per frame, unreliable values sent apart, and the writes in flight until acknowledged.
class Outbox : public ModelSink {
 public:
  // A write the server has not acknowledged yet.
  struct InFlight {
    std::uint64_t sequence = 0;
    RecordKind kind = RecordKind::Set;
    std::weak_ptr<ReplicatedModel> model;
    std::uint32_t property = 0;
    Value written;
    bool settle = false;
    bool refused = false;
    std::optional<Value> refusedValue;
    std::uint64_t key = 0;  // object id of a spawn; child key
  };

  Outbox(const RoomClient& client, const RoomClientConfig& config, RoomClientStats& stats, RoomConnection& connection);

  // Throws OversizedMessageError when the record cannot travel.
  void Queue(const Record& record, const ReplicatedModel* model, std::uint32_t property, bool coalescible,
             InFlight write);
  void QueueUntracked(const Record& record);
  // The oldest write in flight when the acknowledgement covers it.
  std::optional<InFlight> PopAcknowledged(std::uint64_t sequence);
  // Marks the writes of a refused sequence, with the server's value when it sent one.
  void MarkRefused(std::uint64_t sequence, const std::optional<Value>& value);
  // Sends the frame's batch and unreliable values.
  void Flush();
  // Forgets everything queued or in flight.
  void Clear();

  // ModelSink
  std::int32_t LocalClientId() const override;
  void CheckValue(const PropertyBase& property, const Value& value) override;
  void QueueSet(ReplicatedModel& model, PropertyBase& property, const Value& value) override;
  void MarkUnreliable(ReplicatedModel& model, PropertyBase& property) override;
  void QueueOwnershipRequest(ReplicatedModel& model) override;
  std::uint64_t NextSetKey() override;
  void QueueAddChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) override;
  void QueueRemoveChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) override;
  void NoteLocalRefusal() override { ++stats_.localRefusals; }

 private:
  struct OutRecord {
    std::vector<std::uint8_t> bytes;
    std::uint64_t sequence = 0;
    const ReplicatedModel* model = nullptr;
    std::uint32_t property = 0;
    bool coalescible = false;
  };
  struct DirtyProperty {
    std::weak_ptr<ReplicatedModel> model;
    std::uint32_t property = 0;
  };

  void QueueUnsettled();
  void SendBatch();
  void SendUnreliable();

  const RoomClient& client_;
  const RoomClientConfig& config_;
  RoomClientStats& stats_;
  RoomConnection& connection_;
  std::vector<OutRecord> out_;
  std::uint64_t nextSequence_ = 1;
  std::deque<InFlight> inFlight_;
  std::vector<DirtyProperty> dirty_;
  std::vector<DirtyProperty> unsettled_;
  std::uint64_t unreliableSequence_ = 0;
  std::uint64_t setKeyCounter_ = 0;
};

}  // namespace platform::room
