/*
 * Carries local writes out to a room and room changes back into models. A local change takes
 * effect at once and is then queued on the ModelSink found through the root model's binding;
 * without a sink it simply stays local. Changes from the room enter through the Receive methods,
 * and Settle takes back a refused add. Ownership gates local writes: the nearest meta model up the
 * parent chain names the owner. Properties and collections register with their model as they are
 * constructed, and lookups by id depend on that.
 */
#include "platform/room/ReplicatedModel.h"

#include <algorithm>

#include "platform/engine/Device.h"
#include "platform/room/OversizedMessageError.h"

namespace platform::room {

namespace {

// With no current Device the message is dropped, so models also work outside one.
void Write(LogType type, const std::string& message) {
  if (Device* device = Device::TryCurrent()) device->GetLog().Write(type, message);
}

}  // namespace

// --- properties ----------------------------------------------------------------------------------

PropertyBase::PropertyBase(ReplicatedModel& model, std::uint32_t id, const char* name, PropertyOptions options)
    : model_(model), id_(id), name_(name), options_(options) {
  auto& list = model.properties_;
  // Keeps properties_ sorted by id, which the binary search in FindProperty relies on. With ids 1
  // and 5 present, a new 3 goes in before 5; a second 5 finds its equal and throws before the list
  // is touched.
  auto at =
      std::lower_bound(list.begin(), list.end(), id, [](PropertyBase* p, std::uint32_t v) { return p->Id() < v; });
  if (at != list.end() && (*at)->Id() == id)
    throw std::logic_error(std::string(model.ModelName()) + ": property id " + std::to_string(id) + " declared twice");
  list.insert(at, this);
  if (options.applyOrder >= 0) model.hasApplyOrder_ = true;
}

// Refuses only when another client owns the model. With local client 2, an owner of 2 or NO_CLIENT
// passes and an owner of 3 is counted and logged. An unbound model can be written freely.
bool PropertyBase::MayWrite() const {
  ModelSink* sink = model_.Sink();
  if (sink == nullptr) return true;
  const std::int32_t owner = model_.OwnerId();
  if (owner == NO_CLIENT || owner == sink->LocalClientId()) return true;
  sink->NoteLocalRefusal();
  Write(LogType::Warning, std::string(model_.ModelName()) + "." + name_ +
                              ": write refused, the model is owned by client " + std::to_string(owner));
  return false;
}

void PropertyBase::CheckSize(const Value& value) const {
  if (ModelSink* sink = model_.Sink()) sink->CheckValue(*this, value);
}

void PropertyBase::Queue(const Value& value) {
  ModelSink* sink = model_.Sink();
  if (sink == nullptr) return;
  // An unreliable write only marks the property, without handing over the value; a reliable one
  // passes its value with each write.
  if (Unreliable())
    sink->MarkUnreliable(model_, *this);
  else
    sink->QueueSet(model_, *this, value);
}

void PropertyBase::ReportListenerError(const char* what) const {
  Write(LogType::Exception, std::string(model_.ModelName()) + "." + name_ + "DidChange listener threw: " + what);
}

void PropertyBase::ReportTypeMismatch(const Value& value) const {
  Write(LogType::Warning, std::string(model_.ModelName()) + "." + name_ + ": ignored a " +
                              ValueTypeName(TypeOf(value)) + " value of another type");
}

// --- meta model ----------------------------------------------------------------------------------

MetaModel::MetaModel(ReplicatedModel& model) : PropertyBase(model, 0, "meta", {}) {
  // The base constructor has already claimed id 0, so a second meta model throws there and cannot
  // replace this pointer.
  model.meta_ = this;
}

bool MetaModel::IsOwnedLocally() const {
  ModelSink* sink = model_.Sink();
  // NO_CLIENT is tested on its own, so an unowned model never counts as local, whatever
  // LocalClientId returns.
  return sink != nullptr && value_.owner != NO_CLIENT && value_.owner == sink->LocalClientId();
}

void MetaModel::Initialise(const MetaValue& value) {
  value_ = value;
  server_ = value;
}

void MetaModel::SetOwnership() {
  ModelSink* sink = model_.Sink();
  if (sink == nullptr) {
    Write(LogType::Warning, std::string(model_.ModelName()) + ": ownership needs a room");
    return;
  }
  const std::int32_t self = sink->LocalClientId();
  if (value_.owner == self) return;
  // The flag matters only while somebody holds the model; an unowned one can be taken even with it
  // set.
  if (value_.owner != NO_CLIENT && value_.Has(PREVENT_TAKEOVER)) {
    sink->NoteLocalRefusal();
    Write(LogType::Warning, std::string(model_.ModelName()) + ": ownership refused, client " +
                                std::to_string(value_.owner) + " holds it with takeover prevented");
    return;
  }
  // The new owner shows locally before the server answers. server_ keeps the old value, so
  // ShowServerValue can return to it.
  value_.owner = self;
  sink->QueueSet(model_, *this, value_);
  Raise();
}

// Unlike SetOwnership, this leaves value_ alone: the owner changes only when a meta value arrives.
// requesting_ keeps repeated calls from queueing a second request until ReceiveRemote clears it.
void MetaModel::RequestOwnership() {
  ModelSink* sink = model_.Sink();
  if (sink == nullptr) {
    Write(LogType::Warning, std::string(model_.ModelName()) + ": ownership needs a room");
    return;
  }
  if (value_.owner == sink->LocalClientId() || requesting_) return;
  requesting_ = true;
  sink->QueueOwnershipRequest(model_);
}

void MetaModel::ClearOwnership() {
  ModelSink* sink = model_.Sink();
  if (value_.owner == NO_CLIENT || sink == nullptr) return;
  if (value_.owner != sink->LocalClientId()) {
    sink->NoteLocalRefusal();
    Write(LogType::Warning,
          std::string(model_.ModelName()) + ": cannot clear the ownership of client " + std::to_string(value_.owner));
    return;
  }
  // Only the owner field is reset; the flags stay as they are and travel with the queued value.
  value_.owner = NO_CLIENT;
  sink->QueueSet(model_, *this, value_);
  Raise();
}

void MetaModel::ReceiveRemote(const room::Value& value) {
  requesting_ = false;
  auto* meta = std::get_if<MetaValue>(&value);
  if (!meta) return ReportTypeMismatch(value);
  server_ = *meta;
  // While own writes are in flight the local value stays visible, but server_ is already up to
  // date for a later ShowServerValue.
  if (inFlight == 0) Show(server_);
}

void MetaModel::ReceiveInitial(const room::Value& value) {
  auto* meta = std::get_if<MetaValue>(&value);
  if (!meta) return ReportTypeMismatch(value);
  value_ = server_ = *meta;
}

void MetaModel::SetServerValue(const room::Value& value) {
  if (auto* meta = std::get_if<MetaValue>(&value)) server_ = *meta;
}

void MetaModel::ShowServerValue() {
  Show(server_);
}

void MetaModel::Show(const MetaValue& value) {
  // The event concerns the owner only, so a change of flags alone is stored silently.
  const bool changed = value.owner != value_.owner;
  value_ = value;
  if (changed) Raise();
}

// Listener exceptions end here, so they cannot interrupt the caller after the value has been
// stored.
void MetaModel::Raise() {
  try {
    ownerIdDidChange.Invoke(*this, value_.owner);
  } catch (const std::exception& error) {
    ReportListenerError(error.what());
  } catch (...) {
    ReportListenerError("unknown exception");
  }
}

// --- collections ---------------------------------------------------------------------------------

CollectionBase::CollectionBase(ReplicatedModel& owner, std::uint32_t id, const char* name, CollectionKind kind)
    : owner_(owner), id_(id), name_(name), kind_(kind) {
  // Properties and collections share one id space within a model, so both lists are searched
  // before registering.
  if (owner.FindCollection(id) || owner.FindProperty(id))
    throw std::logic_error(std::string(owner.ModelName()) + ": id " + std::to_string(id) + " declared twice");
  owner.collections_.push_back(this);
}

ReplicatedModel* CollectionBase::FindChild(std::uint64_t key) const {
  for (auto& entry : entries_) {
    if (entry.key == key) return entry.model.get();
  }
  return nullptr;
}

// Bound models take keys from the sink; an unbound collection counts its own, starting at 1.
std::uint64_t CollectionBase::NextKey() {
  if (ModelSink* sink = owner_.Sink()) return sink->NextSetKey();
  return ++localKeys_;
}

void CollectionBase::NotifyAdded(std::uint64_t key, ReplicatedModel& child, bool remote) {
  try {
    RaiseAdded(key, child, remote);
  } catch (const std::exception& error) {
    Write(LogType::Exception, std::string(owner_.ModelName()) + "." + name_ + " added listener threw: " + error.what());
  }
}

void CollectionBase::NotifyRemoved(std::uint64_t key, ReplicatedModel& child, bool remote) {
  try {
    RaiseRemoved(key, child, remote);
  } catch (const std::exception& error) {
    Write(LogType::Exception,
          std::string(owner_.ModelName()) + "." + name_ + " removed listener threw: " + error.what());
  }
}

ReplicatedModel& CollectionBase::AddLocal(std::uint64_t key) {
  auto child = MakeChild();
  ReplicatedModel& added = *child;
  if (ModelSink* sink = owner_.Sink()) {
    const std::int32_t owner = owner_.OwnerId();
    if (owner != NO_CLIENT && owner != sink->LocalClientId()) {
      // Kept local: the server would refuse it.
      sink->NoteLocalRefusal();
      Write(LogType::Warning,
            std::string(owner_.ModelName()) + "." + name_ + ": add refused, owned by client " + std::to_string(owner));
      // The caller still gets a usable reference, owned by orphans_. The child gets no parent, so
      // it takes no binding from owner_, and it raises no added event.
      orphans_.push_back(child);
      return added;
    }
  }
  // These links must be in place before the sink or a listener sees the child, because PathOf and
  // Sink walk them.
  child->parent_ = &owner_;
  child->parentCollection_ = id_;
  child->key_ = key;
  entries_.push_back({key, child});
  if (ModelSink* sink = owner_.Sink()) {
    pending_.push_back(key);
    sink->QueueAddChild(owner_, *this, key);
  }
  // Raised after the add is queued, so that writes a listener makes to the child are reported
  // after the add itself.
  NotifyAdded(key, added, false);
  return added;
}

bool CollectionBase::RemoveLocal(std::uint64_t key) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (found == entries_.end()) return false;
  if (ModelSink* sink = owner_.Sink()) {
    const std::int32_t owner = owner_.OwnerId();
    if (owner != NO_CLIENT && owner != sink->LocalClientId()) {
      sink->NoteLocalRefusal();
      Write(LogType::Warning, std::string(owner_.ModelName()) + "." + name_ + ": remove refused, owned by client " +
                                  std::to_string(owner));
      // False stands for both a refused removal and an unknown key.
      return false;
    }
    sink->QueueRemoveChild(owner_, *this, key);
  }
  // Moving the entry out keeps the child alive while listeners run. Its parent link is cut first,
  // so it no longer reaches the room through owner_.
  Entry entry = std::move(*found);
  entries_.erase(found);
  std::erase(pending_, key);
  entry.model->parent_ = nullptr;
  NotifyRemoved(key, *entry.model, false);
  return true;
}

void CollectionBase::ReceiveAdd(std::uint64_t key, const ModelData* data) {
  if (auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
      found != entries_.end()) {
    // Another device's add of this key came first: it replaces ours.
    Entry replaced = std::move(*found);
    entries_.erase(found);
    // Our add is no longer pending, so a later refusal of it in Settle leaves the replacement in
    // place.
    std::erase(pending_, key);
    replaced.model->parent_ = nullptr;
    NotifyRemoved(key, *replaced.model, true);
  }
  auto child = MakeChild();
  child->parent_ = &owner_;
  child->parentCollection_ = id_;
  child->key_ = key;
  // Filled before it is inserted and announced, so added listeners see the initial values.
  if (data) child->ApplyInitial(*data);
  // The server accepted this before any of our adds still in flight.
  auto at = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return std::find(pending_.begin(), pending_.end(), e.key) != pending_.end();
  });
  ReplicatedModel& added = *child;
  entries_.insert(at, {key, std::move(child)});
  NotifyAdded(key, added, true);
}

void CollectionBase::ReceiveRemove(std::uint64_t key) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  // The key may already be gone, for instance after a local removal; nothing is raised then.
  if (found == entries_.end()) return;
  Entry entry = std::move(*found);
  entries_.erase(found);
  std::erase(pending_, key);
  entry.model->parent_ = nullptr;
  NotifyRemoved(key, *entry.model, true);
}

// An accepted add only leaves pending_. A refused one is rolled back only if it was still pending:
// if key 7 was meanwhile replaced by ReceiveAdd or removed locally, whatever now holds it stays.
void CollectionBase::Settle(std::uint64_t key, bool refused) {
  const bool wasPending = std::find(pending_.begin(), pending_.end(), key) != pending_.end();
  std::erase(pending_, key);
  if (!refused || !wasPending) return;
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (found == entries_.end()) return;
  Entry entry = std::move(*found);
  entries_.erase(found);
  entry.model->parent_ = nullptr;
  NotifyRemoved(key, *entry.model, true);
}

CollectionBase::~CollectionBase() {
  Clear();
}

void CollectionBase::Clear() {
  // Others may still share a child, so its raw parent pointer is cleared before this collection's
  // owner can go away. No removed events are raised.
  for (auto& entry : entries_) entry.model->parent_ = nullptr;
  entries_.clear();
  pending_.clear();
}

// --- models --------------------------------------------------------------------------------------

ReplicatedModel::~ReplicatedModel() = default;

// Only the topmost model's binding counts, so detaching the root detaches its whole tree.
const ModelBinding* ReplicatedModel::RootBinding() const {
  const ReplicatedModel* model = this;
  while (model->parent_) model = model->parent_;
  return model->binding_.get();
}

ModelSink* ReplicatedModel::Sink() const {
  const ModelBinding* binding = RootBinding();
  return binding ? binding->sink : nullptr;
}

bool ReplicatedModel::IsFresh() const {
  const ModelBinding* binding = RootBinding();
  return binding && binding->fresh;
}

// The nearest meta decides even when it says NO_CLIENT; the search does not climb past it. The
// object's meta is asked only at a root without its own. A child without meta under a parent owned
// by client 4 therefore reports 4.
std::int32_t ReplicatedModel::OwnerId() const {
  for (const ReplicatedModel* model = this; model; model = model->parent_) {
    if (model->meta_) return model->meta_->OwnerId();
    if (!model->parent_) {
      const ModelBinding* binding = model->binding_.get();
      if (binding && binding->objectMeta && binding->objectMeta != model->meta_) return binding->objectMeta->OwnerId();
    }
  }
  return NO_CLIENT;
}

bool ReplicatedModel::IsOwnedLocally() const {
  ModelSink* sink = Sink();
  return sink && OwnerId() != NO_CLIENT && OwnerId() == sink->LocalClientId();
}

PropertyBase* ReplicatedModel::FindProperty(std::uint32_t id) const {
  auto at = std::lower_bound(properties_.begin(), properties_.end(), id,
                             [](PropertyBase* p, std::uint32_t v) { return p->Id() < v; });
  return at != properties_.end() && (*at)->Id() == id ? *at : nullptr;
}

CollectionBase* ReplicatedModel::FindCollection(std::uint32_t id) const {
  for (auto* collection : collections_) {
    if (collection->Id() == id) return collection;
  }
  return nullptr;
}

bool ReplicatedModel::PathOf(ModelPath& path) const {
  std::vector<PathStep> steps;
  const ReplicatedModel* model = this;
  while (model->parent_) {
    steps.push_back({model->parentCollection_, model->key_});
    model = model->parent_;
  }
  if (!model->binding_ || !model->binding_->sink) return false;
  path = model->binding_->path;
  // Steps were gathered from the leaf upwards, so they are appended in reverse. Key 9 in
  // collection 2, below key 5 in collection 1, is gathered as (2,9), (1,5) and stored as (1,5),
  // (2,9). On failure path is left untouched.
  path.steps.insert(path.steps.end(), steps.rbegin(), steps.rend());
  return true;
}

void ReplicatedModel::ApplyInitial(const ModelData& data) {
  for (auto& [id, value] : data.properties) {
    PropertyBase* property = FindProperty(id);
    if (!property) continue;  // an id this build does not know
    property->ReceiveInitial(value);
    if (auto sequence = data.sequences.find(id); sequence != data.sequences.end())
      property->lastServerSequence = sequence->second;
  }
  for (auto& child : data.children) {
    CollectionBase* collection = FindCollection(child.collection);
    // An unknown collection, or one of another kind, is skipped together with everything below it.
    if (!collection || collection->Kind() != child.kind) continue;
    auto model = collection->MakeChild();
    model->parent_ = this;
    model->parentCollection_ = child.collection;
    model->key_ = child.key;
    model->ApplyInitial(child.data);
    // Added directly rather than through ReceiveAdd, so the children keep the order of the data
    // and raise no added events.
    collection->entries_.push_back({child.key, std::move(model)});
  }
}

}  // namespace platform::room
