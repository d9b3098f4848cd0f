/*
 * Creates, finds and removes the scene objects and scene views that a room replicates. Local and
 * remote creations meet in Build, which binds models to the outbox, and only local ones queue a
 * Spawn record. Removal is local in Remove, while DestroyEverywhere also queues a Destroy record
 * when connected. Views are bound by id, and values that arrive before their component wait in
 * unboundViews_. Each binding's sink points to the outbox until Remove or Clear nulls it, which
 * cuts the model off.
 */
#include "platform/room/ObjectSpawner.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/room/Outbox.h"
#include "platform/room/RoomClient.h"

namespace platform::room {

ObjectSpawner::ObjectSpawner(RoomClient& client, Outbox& outbox, RoomClientStats& stats)
    : client_(client), outbox_(outbox), stats_(stats) {}

Ref<SceneObject> ObjectSpawner::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                            const NetworkInstantiateOptions& options) {
  Engine& engine = client_.GetSceneObject().GetEngine();
  if (!client_.IsConnected()) {
    LogError("RoomClient::Instantiate : '" + templateName + "' needs a room");
    return {};
  }
  if (templateName.empty() || templateName.size() > MAX_TEMPLATE_NAME_BYTES || !engine.HasTemplate(templateName)) {
    LogError("RoomClient::Instantiate : no template named '" + templateName + "'");
    return {};
  }
  const std::int32_t clientId = client_.ClientId();
  SpawnInfo spawn;
  // The client id fills the high 32 bits and a counter the low ones, so clients can pick ids
  // without asking. Client 3 at counter 1 gives 12884901889.
  spawn.objectId = (static_cast<std::uint64_t>(clientId) << 32) | ++objectCounter_;
  spawn.templateName = templateName;
  spawn.position = position;
  spawn.rotation = rotation;
  spawn.meta.owner = options.ownedByClient.value_or(false) ? clientId : NO_CLIENT;
  if (options.preventOwnershipTakeover.value_or(false)) spawn.meta.flags |= PREVENT_TAKEOVER;
  if (options.destroyWhenOwnerLeaves.value_or(false)) spawn.meta.flags |= DESTROY_WHEN_OWNER_LEAVES;
  // The only option that is on when unset; the other flags, and ownership, need an explicit true.
  if (options.destroyWhenLastClientLeaves.value_or(true)) spawn.meta.flags |= DESTROY_WHEN_LAST_CLIENT_LEAVES;
  return Build(spawn, nullptr, true);
}

void ObjectSpawner::CreateRemote(PendingSpawn& pending) {
  // A spawn for an object already held is ignored, so its models keep their current values.
  if (objects_.contains(pending.spawn.objectId)) return;
  if (!client_.GetSceneObject().GetEngine().HasTemplate(pending.spawn.templateName)) {
    LogError("RoomClient: the room holds a '" + pending.spawn.templateName + "' this device has no template for");
    return;
  }
  Build(pending.spawn, &pending.models, false);
}

Ref<SceneObject> ObjectSpawner::Build(const SpawnInfo& spawn, std::vector<ModelData>* data, bool fresh) {
  Engine& engine = client_.GetSceneObject().GetEngine();
  ObjectRecord record;
  record.spawn = spawn;
  record.objectModel = std::make_shared<ObjectModel>();
  record.objectModel->meta.Initialise(spawn.meta);
  auto objectBinding =
      std::make_shared<ModelBinding>(ModelBinding{&outbox_, {Scope::Object, spawn.objectId, 0, {}}, nullptr, fresh});
  record.objectModel->Bind(objectBinding);
  bindings_.push_back(objectBinding);
  std::weak_ptr<RoomClient> self = std::static_pointer_cast<RoomClient>(client_.shared_from_this());

  InstantiateOptions instantiate;
  instantiate.position = spawn.position;
  instantiate.rotation = spawn.rotation;
  // Fills record by reference while the engine instantiates, so the code after that call can rely
  // on its models and components.
  instantiate.beforeWake = [&](SceneObject& root) {
    auto networked = root.GetComponent<NetworkedObject>();
    if (!networked) networked = root.AddComponent<NetworkedObject>();
    networked->Attach(self, spawn.objectId, spawn.templateName, record.objectModel);
    record.component = networked;
    auto components = root.GetComponentsInChildren<ReplicatedComponentBase>(true);
    for (std::size_t i = 0; i < components.size(); ++i) {
      auto model = components[i]->CreateModel();
      // Component i gets model i + 1, because model 0 is the object's own meta model. Devices must
      // therefore find the components in the same order, or values would reach the wrong model.
      auto binding = std::make_shared<ModelBinding>(
          ModelBinding{&outbox_,
                       {Scope::Object, spawn.objectId, static_cast<std::uint32_t>(i + 1), {}},
                       &record.objectModel->meta,
                       fresh});
      model->Bind(binding);
      bindings_.push_back(binding);
      // Models beyond the received data keep their defaults; the count mismatch is logged below.
      if (data && i < data->size()) model->ApplyInitial((*data)[i]);
      record.models.push_back(std::move(model));
      record.components.push_back(components[i]);
    }
  };
  Ref<SceneObject> object = engine.Instantiate(spawn.templateName, std::move(instantiate));
  if (!object) {
    objectBinding->sink = nullptr;
    return {};
  }
  if (data && data->size() != record.models.size())
    LogWarning("RoomClient: '" + spawn.templateName + "' has " + std::to_string(record.models.size()) +
               " replicated components where the room has " + std::to_string(data->size()) + " models");
  record.object = object;
  // Known only after the components were walked, and needed before the Spawn record copies the
  // spawn info.
  record.spawn.modelCount = static_cast<std::uint32_t>(record.models.size());
  const std::uint64_t id = spawn.objectId;
  ObjectRecord& stored = objects_[id] = std::move(record);

  if (fresh) {
    Record create;
    create.kind = RecordKind::Spawn;
    create.spawn = stored.spawn;
    // Queued before the meta values and before any BindModel call, so changes made by those
    // callbacks come after the spawn they depend on.
    outbox_.Queue(create, nullptr, 0, false, Outbox::InFlight{.kind = RecordKind::Spawn, .key = id});
    // Models with their own meta start with their object's owner.
    for (auto& model : stored.models) {
      if (MetaModel* meta = model->Meta()) {
        // Only the takeover flag is passed down; the lifetime flags stay with the object's own
        // meta model.
        meta->Initialise({spawn.meta.owner, static_cast<std::uint8_t>(spawn.meta.flags & PREVENT_TAKEOVER)});
        outbox_.QueueSet(*model, *meta, meta->Current());
      }
    }
  }
  client_.DebugLog((fresh ? "created " : "received ") + spawn.templateName + " " + std::to_string(id));
  // Copies: a callback may destroy the object and end the record.
  auto components = stored.components;
  auto models = stored.models;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (!components[i]) continue;
    // Caught per component, so one failing callback does not keep the others from getting their
    // models.
    try {
      components[i]->BindModel(models[i], fresh);
    } catch (const std::exception& error) {
      LogException(error, components[i]->TypeName() + " model replaced");
    }
  }
  return object;
}

void ObjectSpawner::Remove(std::uint64_t id, bool immediate) {
  auto found = objects_.find(id);
  if (found == objects_.end()) return;
  // The record leaves the map before the engine destroys the object. The OnDestroy that follows
  // then finds no entry and cannot queue another Destroy.
  ObjectRecord record = std::move(found->second);
  objects_.erase(found);
  if (record.objectModel && record.objectModel->Binding()) record.objectModel->Binding()->sink = nullptr;
  for (auto& model : record.models) {
    if (model->Binding()) model->Binding()->sink = nullptr;
  }
  // A null sink marks a dead binding, so this sweeps out those cut off just above.
  std::erase_if(bindings_, [](const std::shared_ptr<ModelBinding>& binding) { return binding->sink == nullptr; });
  if (record.component) record.component->Detach();
  if (!record.object) return;
  Engine& engine = client_.GetSceneObject().GetEngine();
  if (immediate)
    engine.DestroyImmediate(record.object);
  else
    engine.Destroy(record.object);
}

void ObjectSpawner::Destroy(const Ref<SceneObject>& object, bool immediate) {
  Ref<NetworkedObject> networked = object ? object->GetComponent<NetworkedObject>() : Ref<NetworkedObject>();
  if (!networked || !objects_.contains(networked->ObjectId())) {
    // An object the room no longer tracks, or a null one, counts as a repeated destroy; if it
    // still exists, it is destroyed on this device only.
    ++stats_.repeatedDestroys;
    if (object) client_.GetSceneObject().GetEngine().Destroy(object);
    return;
  }
  DestroyEverywhere(networked->ObjectId(), immediate);
}

void ObjectSpawner::NetworkedObjectDestroyed(std::uint64_t objectId, const NetworkedObject* component) {
  auto found = objects_.find(objectId);
  // The component must be the one on record, so another component carrying the same id cannot take
  // the tracked object down.
  if (found == objects_.end() || found->second.component.Get() != component) return;
  DestroyEverywhere(objectId, false);
}

void ObjectSpawner::DestroyEverywhere(std::uint64_t id, bool immediate) {
  if (client_.IsConnected()) {
    Record destroy;
    destroy.kind = RecordKind::Destroy;
    destroy.key = id;
    outbox_.QueueUntracked(destroy);
  }
  Remove(id, immediate);
}

std::vector<Ref<SceneObject>> ObjectSpawner::NetworkedObjects() const {
  std::vector<Ref<SceneObject>> objects;
  for (auto& [id, record] : objects_) {
    if (record.object) objects.push_back(record.object);
  }
  return objects;
}

void ObjectSpawner::BindViews() {
  // Collected first and bound afterwards, because binding runs component callbacks that could
  // change the scene during the walk.
  std::vector<Ref<ReplicatedComponentBase>> found;
  client_.GetSceneObject().GetEngine().ForEachObject([&](SceneObject& object) {
    for (auto& component : object.GetComponents<ReplicatedComponentBase>()) {
      if (component->viewId && !component->GetComponentInParent<NetworkedObject>()) found.push_back(component);
    }
  });
  for (auto& component : found) BindView(component);
}

void ObjectSpawner::BindView(const Ref<ReplicatedComponentBase>& component) {
  if (!component) return;
  const std::uint32_t id = *component->viewId;
  if (auto found = views_.find(id); found != views_.end()) {
    ViewRecord& view = found->second;
    if (std::find(view.components.begin(), view.components.end(), component) != view.components.end()) return;
    // Made only to compare model types, then discarded; components sharing a view id share one
    // model, so the types must match exactly.
    auto probe = component->CreateModel();
    const ReplicatedModel& probed = *probe;
    const ReplicatedModel& held = *view.model;
    if (typeid(probed) != typeid(held)) {
      LogError("RoomClient: scene view " + std::to_string(id) + " is bound to a " + view.model->ModelName() +
               ", not a " + probe->ModelName());
      return;
    }
    view.components.push_back(component);
    component->BindModel(view.model, view.model->IsFresh());
    return;
  }
  auto model = component->CreateModel();
  bool fresh = true;
  // The room already has this view, so its values are applied before binding and the model is not
  // fresh. Without such data the view is announced to the room below.
  if (auto data = unboundViews_.find(id); data != unboundViews_.end()) {
    model->ApplyInitial(data->second);
    unboundViews_.erase(data);
    fresh = false;
  }
  auto binding = std::make_shared<ModelBinding>(ModelBinding{&outbox_, {Scope::View, id, 0, {}}, nullptr, fresh});
  model->Bind(binding);
  bindings_.push_back(binding);
  // Registered before BindModel, so a lookup or a second bind from inside the callback finds this
  // view.
  views_[id] = ViewRecord{model, {component}};
  if (fresh) {
    Record create;
    create.kind = RecordKind::ViewCreate;
    create.key = id;
    outbox_.QueueUntracked(create);
    if (MetaModel* meta = model->Meta()) outbox_.QueueSet(*model, *meta, meta->Current());
  }
  try {
    component->BindModel(model, fresh);
  } catch (const std::exception& error) {
    LogException(error, component->TypeName() + " model replaced");
  }
}

void ObjectSpawner::NoteView(std::uint32_t id) {
  // Remembers a view that has no component yet; values already gathered for it are kept.
  if (!views_.contains(id)) unboundViews_.try_emplace(id);
}

ReplicatedModel* ObjectSpawner::FindModel(const ModelPath& path) const {
  ReplicatedModel* model = nullptr;
  if (path.scope == Scope::Object) {
    auto found = objects_.find(path.id);
    if (found == objects_.end()) return nullptr;
    if (path.model == 0) {
      model = found->second.objectModel.get();
    } else if (path.model <= found->second.models.size()) {
      // Path model 1 is models[0], matching the numbering in Build. An index past the end leaves
      // the result null.
      model = found->second.models[path.model - 1].get();
    }
  } else {
    // A view has only model 0 and a 32-bit id. Without the range check 0x100000005 would be cut to
    // 5 and reach the wrong view.
    if (path.model != 0 || path.id > 0xFFFFFFFFu) return nullptr;
    auto found = views_.find(static_cast<std::uint32_t>(path.id));
    if (found == views_.end()) return nullptr;
    model = found->second.model.get();
  }
  for (const auto& step : path.steps) {
    if (!model) return nullptr;
    CollectionBase* collection = model->FindCollection(step.collection);
    if (!collection) return nullptr;
    model = collection->FindChild(step.key);
  }
  return model;
}

ModelData* ObjectSpawner::FindUnboundView(const ModelPath& path) {
  if (path.scope != Scope::View || path.id > 0xFFFFFFFFu) return nullptr;
  auto found = unboundViews_.find(static_cast<std::uint32_t>(path.id));
  return found == unboundViews_.end() ? nullptr : found->second.Find(path.steps);
}

void ObjectSpawner::Clear() {
  std::vector<std::uint64_t> ids;
  // Ids are copied first because Remove erases from the map being walked. Remove queues no record,
  // so clearing does not destroy the objects for others.
  for (auto& [id, record] : objects_) ids.push_back(id);
  for (auto id : ids) Remove(id);
  // Scene views keep their last model, detached.
  for (auto& binding : bindings_) binding->sink = nullptr;
  bindings_.clear();
  views_.clear();
  unboundViews_.clear();
}

}  // namespace platform::room
