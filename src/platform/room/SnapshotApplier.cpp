/*
 * Turns the records a room sends into changes on the client's models, which it reaches through the
 * spawner. The records of a join are buffered and folded into starting values in one go. After
 * that, a batch is held until its end record and applied in two passes, while a loose record takes
 * effect at once. Acknowledgements pop the client's own writes from the outbox and settle them
 * against the server's value. A sequence number on each property, raised by unreliable values and
 * by some acknowledgements, filters out stale unreliable values.
 */
#include "platform/room/SnapshotApplier.h"

#include <algorithm>
#include <climits>
#include <map>

#include "platform/engine/Logger.h"

namespace platform::room {
namespace {

// The objects spawned in one snapshot or batch, taking the changes to their models that travel
// with them, so each copy starts with its creator's first values.
class SpawnCollection {
 public:
  // Stores positions, not pointers, because spawns_ may reallocate as it grows. A repeated object
  // id adds a second entry and points the index at it, so later changes go to the newer one.
  void Add(const SpawnInfo& spawn) {
    index_[spawn.objectId] = spawns_.size();
    spawns_.push_back({spawn, std::vector<ModelData>(spawn.modelCount)});
  }
  // Only the index entry goes. The spawn stays in spawns_, which keeps the other positions valid
  // and the spawn count in step with ApplyBatch's second pass.
  void Forget(std::uint64_t objectId) { index_.erase(objectId); }
  // Whether the record changes a collected object's model and went into its values.
  bool Take(const Record& record) {
    const bool modelChange =
        record.kind == RecordKind::Set || record.kind == RecordKind::AddChild || record.kind == RecordKind::RemoveChild;
    if (!modelChange || record.path.scope != Scope::Object) return false;
    auto found = index_.find(record.path.id);
    if (found == index_.end()) return false;
    PendingSpawn& pending = spawns_[found->second];
    // Model 0 stands for the object's meta value. A change to it counts as taken even when it
    // carries no MetaValue, so it is not applied again elsewhere.
    if (record.path.model == 0) {
      if (auto* meta = std::get_if<MetaValue>(&record.value); meta && record.kind == RecordKind::Set)
        pending.spawn.meta = *meta;
      return true;
    }
    // Models count from 1: with two models, model 2 is at index 1 and a change to model 3 is not
    // taken.
    if (record.path.model > pending.models.size()) return false;
    // The change is also taken when the steps lead to nothing in the model; it then has no effect.
    if (ModelData* target = pending.models[record.path.model - 1].Find(record.path.steps)) target->Apply(record);
    return true;
  }
  std::vector<PendingSpawn>& Spawns() { return spawns_; }

 private:
  std::vector<PendingSpawn> spawns_;
  std::map<std::uint64_t, std::size_t> index_;
};

}  // namespace

SnapshotApplier::SnapshotApplier(ObjectSpawner& spawner, Outbox& outbox, RoomClientStats& stats)
    : spawner_(spawner), outbox_(outbox), stats_(stats) {}

void SnapshotApplier::Reset() {
  batch_.clear();
  snapshot_.clear();
  // Has to be cleared along with batch_: if it stayed set, Receive would turn down the next
  // BatchBegin.
  inBatch_ = false;
}

void SnapshotApplier::AddToSnapshot(Record record) {
  snapshot_.push_back(std::move(record));
}

std::vector<PendingSpawn> SnapshotApplier::TakeSnapshot() {
  SpawnCollection spawns;
  spawner_.ForgetUnboundViews();
  // Arrival order matters: a change finds its object only if the object's Spawn came earlier in
  // the snapshot.
  for (const auto& record : snapshot_) {
    switch (record.kind) {
      case RecordKind::ViewCreate: spawner_.NoteView(static_cast<std::uint32_t>(record.key)); break;
      case RecordKind::Spawn: spawns.Add(record.spawn); break;
      case RecordKind::Set:
      case RecordKind::AddChild:
      case RecordKind::RemoveChild:
        if (record.path.scope == Scope::View) {
          if (ModelData* data = spawner_.FindUnboundView(record.path)) data->Apply(record);
        } else {
          // The result is ignored, so a change to an object this snapshot has not spawned is
          // dropped.
          spawns.Take(record);
        }
        break;
      default: break;
    }
  }
  snapshot_.clear();
  return std::move(spawns.Spawns());
}

bool SnapshotApplier::Receive(Record record) {
  if (inBatch_) {
    if (record.kind == RecordKind::BatchEnd) {
      // The batch ends and moves to a local before it is applied, so a Reset reached from within
      // ApplyBatch could not clear the records being walked.
      inBatch_ = false;
      std::vector<Record> batch = std::move(batch_);
      batch_.clear();
      ApplyBatch(batch);
    } else if (record.kind == RecordKind::BatchBegin || record.kind == RecordKind::SnapshotEnd) {
      return false;
    } else {
      batch_.push_back(std::move(record));
    }
    return true;
  }
  if (record.kind == RecordKind::BatchBegin) {
    inBatch_ = true;
    return true;
  }
  // An end record with no open batch also lands here and falls through to ApplyRecord's default,
  // which ignores it.
  ApplyLoose(record);
  return true;
}

// The first pass folds changes into the objects this batch spawns; the second applies what is
// left, in order. For Spawn 7, Set on 7, Set on 3, consumed becomes 0, 1, 0: object 7 is created
// already holding its value, then object 3 changes.
void SnapshotApplier::ApplyBatch(std::vector<Record>& records) {
  SpawnCollection spawns;
  std::vector<char> consumed(records.size(), 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Record& record = records[i];
    if (record.kind == RecordKind::Spawn) {
      spawns.Add(record.spawn);
      continue;
    }
    // Changes after the Destroy are no longer folded into the object. The second pass still
    // creates it and then removes it when it reaches the Destroy.
    if (record.kind == RecordKind::Destroy) spawns.Forget(record.key);
    consumed[i] = spawns.Take(record) ? 1 : 0;
  }

  std::size_t nextSpawn = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (consumed[i]) continue;
    const Record& record = records[i];
    if (record.kind == RecordKind::Spawn) {
      // The first pass added one entry per Spawn record in this same order, so a running counter
      // pairs them up.
      spawner_.CreateRemote(spawns.Spawns()[nextSpawn++]);
      continue;
    }
    if (record.kind != RecordKind::Set) {
      ApplyRecord(record);
      continue;
    }
    // A run of changes to one model applies in the model's declared order, if it has one.
    std::size_t end = i + 1;
    while (end < records.size() && !consumed[end] && records[end].kind == RecordKind::Set &&
           records[end].path == record.path)
      ++end;
    // A single change needs no ordering, so the lookup is skipped for it.
    ReplicatedModel* model = end - i > 1 ? spawner_.FindModel(record.path) : nullptr;
    if (model && model->HasApplyOrder()) {
      std::vector<std::size_t> order;
      for (std::size_t k = i; k < end; ++k) order.push_back(k);
      auto rank = [&](std::size_t k) {
        PropertyBase* property = model->FindProperty(records[k].property);
        // Properties that are unknown or have a negative applyOrder go last, and the stable sort
        // keeps arrival order among equals. Orders 2, -1, 0 arriving as A, B, C apply as C, A, B.
        return property && property->Options().applyOrder >= 0 ? property->Options().applyOrder : INT_MAX;
      };
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
      for (std::size_t k : order) ApplyRecord(records[k]);
    } else {
      for (std::size_t k = i; k < end; ++k) ApplyRecord(records[k]);
    }
    // The loop's own increment then moves on to the first record after the run.
    i = end - 1;
  }
}

void SnapshotApplier::ApplyRecord(const Record& record) {
  switch (record.kind) {
    case RecordKind::Destroy: spawner_.Remove(record.key); break;
    case RecordKind::Set: {
      ReplicatedModel* model = spawner_.FindModel(record.path);
      if (!model) {
        // A view with no model yet keeps the change in its unbound data. If there is neither, the
        // change is dropped without being counted.
        if (ModelData* data = spawner_.FindUnboundView(record.path)) data->Apply(record);
        return;
      }
      PropertyBase* property = record.property == 0 ? model->Meta() : model->FindProperty(record.property);
      if (!property) {
        ++stats_.unknownProperties;
        return;
      }
      // Reliable values skip this check, since the transport delivers them once and in order.
      if (record.unreliable && !TakeSequence(*property, record.sequence)) return;
      property->ReceiveRemote(record.value);
      break;
    }
    case RecordKind::AddChild:
    case RecordKind::RemoveChild: {
      ReplicatedModel* model = spawner_.FindModel(record.path);
      if (!model) {
        if (ModelData* data = spawner_.FindUnboundView(record.path)) data->Apply(record);
        return;
      }
      CollectionBase* collection = model->FindCollection(record.property);
      // Adding a child also requires the sender's collection kind to match; a removal only needs
      // the collection to exist.
      if (!collection || (record.kind == RecordKind::AddChild && collection->Kind() != record.collection)) {
        ++stats_.unknownProperties;
        return;
      }
      if (record.kind == RecordKind::AddChild)
        collection->ReceiveAdd(record.key, nullptr);
      else
        collection->ReceiveRemove(record.key);
      break;
    }
    case RecordKind::ViewCreate:
      // A larger key is ignored because the cast would cut it down to another view's id:
      // 0x100000001 would become 1.
      if (record.key <= 0xFFFFFFFFu) spawner_.NoteView(static_cast<std::uint32_t>(record.key));
      break;
    case RecordKind::Spawn: {
      // Outside a batch there are no changes to fold in, so the models start from fresh data.
      PendingSpawn pending{record.spawn, std::vector<ModelData>(record.spawn.modelCount)};
      spawner_.CreateRemote(pending);
      break;
    }
    default: break;
  }
}

void SnapshotApplier::ApplyLoose(const Record& record) {
  switch (record.kind) {
    case RecordKind::Ack:
      while (auto write = outbox_.PopAcknowledged(record.sequence)) Settle(*write, record.counter);
      break;
    case RecordKind::Refused:
      ++stats_.serverRefusals;
      // Only notes the refusal; Settle acts on it once an Ack pops the write.
      outbox_.MarkRefused(record.sequence, record.hasValue ? std::optional<Value>(record.value) : std::nullopt);
      LogWarning("RoomClient: the room server refused write " + std::to_string(record.sequence));
      break;
    default: ApplyRecord(record); break;
  }
}

void SnapshotApplier::Settle(const Outbox::InFlight& write, std::uint64_t counter) {
  switch (write.kind) {
    case RecordKind::Set: {
      auto model = write.model.lock();
      // The write holds its model weakly, so a model destroyed in the meantime leaves nothing to
      // settle.
      if (!model) return;
      PropertyBase* property = write.property == 0 ? model->Meta() : model->FindProperty(write.property);
      if (!property) return;
      property->inFlight = std::max(0, property->inFlight - 1);
      // An accepted write becomes the server's value. A refused one takes the value sent with the
      // refusal or, without one, leaves the server's value as it was.
      if (!write.refused)
        property->SetServerValue(write.written);
      else if (write.refusedValue)
        property->SetServerValue(*write.refusedValue);
      // Makes TakeSequence reject unreliable values from before this write: after counter 40,
      // sequence 40 is stale and 41 is taken.
      if (write.settle) property->lastServerSequence = std::max(property->lastServerSequence, counter);
      // With two writes in flight, the first acknowledgement leaves the count at 1 and shows
      // nothing yet; the second shows the server's value.
      if (property->inFlight == 0) property->ShowServerValue();
      break;
    }
    case RecordKind::Spawn:
      if (write.refused) {
        LogWarning("RoomClient: the room refused object " + std::to_string(write.key) + "; destroying the local copy");
        spawner_.Remove(write.key);
      }
      break;
    case RecordKind::AddChild: {
      auto model = write.model.lock();
      if (!model) return;
      if (CollectionBase* collection = model->FindCollection(write.property))
        collection->Settle(write.key, write.refused);
      break;
    }
    default: break;
  }
}

void SnapshotApplier::ApplyUnreliable(const UnreliableEntry& entry) {
  ReplicatedModel* model = spawner_.FindModel(entry.path);
  if (!model) {
    if (ModelData* data = spawner_.FindUnboundView(entry.path)) {
      // Repacked as a Set record, the form ModelData applies, with the sequence and the unreliable
      // mark kept.
      Record record;
      record.kind = RecordKind::Set;
      record.property = entry.property;
      record.value = entry.value;
      record.unreliable = true;
      record.sequence = entry.sequence;
      data->Apply(record);
    }
    return;
  }
  // Property 0, the meta value, is not accepted this way and counts as unknown.
  PropertyBase* property = entry.property == 0 ? nullptr : model->FindProperty(entry.property);
  if (!property) {
    ++stats_.unknownProperties;
    return;
  }
  if (!TakeSequence(*property, entry.sequence)) return;
  property->ReceiveRemote(entry.value);
}

bool SnapshotApplier::TakeSequence(PropertyBase& property, std::uint64_t sequence) {
  // Equality counts as stale, which drops duplicates. Gaps are fine: after 12, 15 is taken and a
  // late 13 is dropped.
  if (sequence <= property.lastServerSequence) {
    ++stats_.staleUnreliable;
    return false;
  }
  property.lastServerSequence = sequence;
  return true;
}

}  // namespace platform::room
