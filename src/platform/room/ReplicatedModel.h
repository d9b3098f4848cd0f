#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/room/ModelData.h"
#include "platform/room/Protocol.h"

namespace platform::room {

class ReplicatedModel;
class PropertyBase;
class CollectionBase;
class MetaModel;

enum class Reliability : std::uint8_t { Reliable, Unreliable };

struct PropertyOptions {
  Reliability reliability = Reliability::Reliable;
  // False: the property raises no change event.
  bool event = true;
  // Position among this model's properties when one arriving batch changes several of them
  // (lower first); unset (-1) keeps the order written.
  int applyOrder = -1;
  // Above 0: floats and vectors closer than this count as equal; otherwise the type's own rule.
  float epsilon = 0;
};

// What a bound model reports its writes to: the room client.
class ModelSink {
 public:
  virtual ~ModelSink() = default;
  virtual std::int32_t LocalClientId() const = 0;
  // Throws OversizedMessageError when the value cannot travel.
  virtual void CheckValue(const PropertyBase& property, const Value& value) = 0;
  virtual void QueueSet(ReplicatedModel& model, PropertyBase& property, const Value& value) = 0;
  virtual void MarkUnreliable(ReplicatedModel& model, PropertyBase& property) = 0;
  virtual void QueueOwnershipRequest(ReplicatedModel& model) = 0;
  virtual std::uint64_t NextSetKey() = 0;
  virtual void QueueAddChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) = 0;
  virtual void QueueRemoveChild(ReplicatedModel& parent, CollectionBase& collection, std::uint64_t key) = 0;
  virtual void NoteLocalRefusal() = 0;
};

// Ties a top-level model to a room: where it lives and who to tell. Children share their root's.
struct ModelBinding {
  ModelSink* sink = nullptr;  // null once detached
  ModelPath path;
  // The object's meta for models that follow their object's owner.
  const MetaModel* objectMeta = nullptr;
  bool fresh = false;
};

// One numbered property of a model: its value, the server's value and the writes in flight.
class PropertyBase {
 public:
  PropertyBase(ReplicatedModel& model, std::uint32_t id, const char* name, PropertyOptions options);
  virtual ~PropertyBase() = default;
  PropertyBase(const PropertyBase&) = delete;
  PropertyBase& operator=(const PropertyBase&) = delete;

  std::uint32_t Id() const { return id_; }
  const char* Name() const { return name_; }
  const PropertyOptions& Options() const { return options_; }
  bool Unreliable() const { return options_.reliability == Reliability::Unreliable; }
  ReplicatedModel& Model() const { return model_; }
  // The local value as it travels.
  virtual Value Current() const = 0;

  // Room-side operations, used by the room client.
  // A value from the room: stored as the server's, shown unless own writes are in flight.
  virtual void ReceiveRemote(const Value& value) = 0;
  // A value that comes with a bind: shown at once, without an event.
  virtual void ReceiveInitial(const Value& value) = 0;
  virtual void SetServerValue(const Value& value) = 0;
  // Shows the server's value, raising the event when it differs from the local one.
  virtual void ShowServerValue() = 0;

  int inFlight = 0;
  std::uint64_t lastServerSequence = 0;
  bool unreliableDirty = false;
  bool unsettled = false;
  std::uint64_t lastSentSequence = 0;

 protected:
  // Whether this device may write now; logs and counts a refusal.
  bool MayWrite() const;
  // After a local store: queues the change when bound.
  void Queue(const Value& value);
  void CheckSize(const Value& value) const;
  void ReportListenerError(const char* what) const;
  void ReportTypeMismatch(const Value& value) const;

  ReplicatedModel& model_;

 private:
  std::uint32_t id_;
  const char* name_;
  PropertyOptions options_;
};

// A collection of child models (set or dictionary) held by a model.
class CollectionBase {
 public:
  struct Entry {
    std::uint64_t key = 0;
    std::shared_ptr<ReplicatedModel> model;
  };

  CollectionBase(ReplicatedModel& owner, std::uint32_t id, const char* name, CollectionKind kind);
  virtual ~CollectionBase();
  CollectionBase(const CollectionBase&) = delete;
  CollectionBase& operator=(const CollectionBase&) = delete;

  std::uint32_t Id() const { return id_; }
  const char* Name() const { return name_; }
  CollectionKind Kind() const { return kind_; }
  std::size_t Count() const { return entries_.size(); }
  ReplicatedModel* FindChild(std::uint64_t key) const;
  const std::vector<Entry>& Entries() const { return entries_; }

  // Room-side operations.
  void ReceiveAdd(std::uint64_t key, const ModelData* data);
  void ReceiveRemove(std::uint64_t key);
  // The server refused this device's add, or accepted it.
  void Settle(std::uint64_t key, bool refused);
  void Clear();

 protected:
  friend class ReplicatedModel;
  virtual std::shared_ptr<ReplicatedModel> MakeChild() const = 0;
  virtual void RaiseAdded(std::uint64_t key, ReplicatedModel& child, bool remote) = 0;
  virtual void RaiseRemoved(std::uint64_t key, ReplicatedModel& child, bool remote) = 0;
  void NotifyAdded(std::uint64_t key, ReplicatedModel& child, bool remote);
  void NotifyRemoved(std::uint64_t key, ReplicatedModel& child, bool remote);
  // Adds locally with a key and queues the add; returns the child.
  ReplicatedModel& AddLocal(std::uint64_t key);
  bool RemoveLocal(std::uint64_t key);
  std::uint64_t NextKey();

  ReplicatedModel& owner_;
  std::vector<Entry> entries_;                             // acceptance order
  std::vector<std::uint64_t> pending_;                     // own adds not yet acknowledged
  std::vector<std::shared_ptr<ReplicatedModel>> orphans_;  // refused adds, kept alive for their caller

 private:
  std::uint32_t id_;
  const char* name_;
  CollectionKind kind_;
  std::uint64_t localKeys_ = 0;
};

// Base of every replicated model: numbered properties, child collections and an optional
// meta model (property 0). Declare properties with the macros at the end of this header.
class ReplicatedModel : public std::enable_shared_from_this<ReplicatedModel> {
 public:
  ReplicatedModel() = default;
  virtual ~ReplicatedModel();
  ReplicatedModel(const ReplicatedModel&) = delete;
  ReplicatedModel& operator=(const ReplicatedModel&) = delete;

  virtual const char* ModelName() const { return "ReplicatedModel"; }

  // Attached to a room: writes are sent.
  bool IsBound() const { return Sink() != nullptr; }
  // Created zero-initialised by this device's bind.
  bool IsFresh() const;
  MetaModel* Meta() const { return meta_; }
  // Own meta, else the parent model's owner, else the object's; NO_CLIENT when none.
  std::int32_t OwnerId() const;
  bool IsOwnedLocally() const;

  PropertyBase* FindProperty(std::uint32_t id) const;
  CollectionBase* FindCollection(std::uint32_t id) const;
  const std::vector<PropertyBase*>& Properties() const { return properties_; }
  const std::vector<CollectionBase*>& Collections() const { return collections_; }
  bool HasApplyOrder() const { return hasApplyOrder_; }

  // Room-side operations.
  ModelSink* Sink() const;
  // The model's place in the room; false when unbound.
  bool PathOf(ModelPath& path) const;
  void Bind(std::shared_ptr<ModelBinding> binding) { binding_ = std::move(binding); }
  const std::shared_ptr<ModelBinding>& Binding() const { return binding_; }
  // Values that come with a bind: no change events.
  void ApplyInitial(const ModelData& data);
  ReplicatedModel* Parent() const { return parent_; }

 private:
  friend class PropertyBase;
  friend class CollectionBase;
  friend class MetaModel;
  const ModelBinding* RootBinding() const;

  std::vector<PropertyBase*> properties_;  // by id
  std::vector<CollectionBase*> collections_;
  MetaModel* meta_ = nullptr;
  bool hasApplyOrder_ = false;
  std::shared_ptr<ModelBinding> binding_;
  ReplicatedModel* parent_ = nullptr;
  std::uint32_t parentCollection_ = 0;
  std::uint64_t key_ = 0;
};

}  // namespace platform::room

#include "platform/room/MetaModel.h"
#include "platform/room/ModelDictionary.h"
#include "platform/room/ModelSet.h"
#include "platform/room/Property.h"

// Opens a model class body: ROOM_MODEL(HealthModel).
#define ROOM_MODEL(Type)                   \
 public:                                   \
  using RoomModelSelf = Type;              \
  const char* ModelName() const override { \
    return #Type;                          \
  }

// A numbered property with its change event <name>DidChange(model, value):
// ROOM_PROPERTY(float, xPosition, 1) or ROOM_PROPERTY(float, speed, 2, {.reliability = Reliability::Unreliable}).
#define ROOM_PROPERTY(Type, name, id, ...)                                                           \
  ::platform::room::Property<RoomModelSelf, Type> name{*this, id, #name __VA_OPT__(, ) __VA_ARGS__}; \
  ::platform::Event<RoomModelSelf&, Type>& name##DidChange = name.DidChange

// The meta model (owner and lifetime flags), property 0.
#define ROOM_META()                  \
  ::platform::room::MetaModel meta { \
    *this                            \
  }

// A set of child models of type Child, with modelAdded and modelRemoved events.
#define ROOM_SET(Child, name, id)          \
  ::platform::room::ModelSet<Child> name { \
    *this, id, #name                       \
  }

// A dictionary of child models keyed by uint32.
#define ROOM_DICTIONARY(Child, name, id)          \
  ::platform::room::ModelDictionary<Child> name { \
    *this, id, #name                              \
  }
