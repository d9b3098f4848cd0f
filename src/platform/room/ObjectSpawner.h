#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/room/ModelData.h"
#include "platform/room/NetworkInstantiateOptions.h"
#include "platform/room/NetworkedObject.h"
#include "platform/room/Protocol.h"
#include "platform/room/ReplicatedComponent.h"
#include "platform/room/RoomClientStats.h"

namespace platform::room {

class Outbox;
class RoomClient;

// A networked object the room holds, with the values that came with it, before it is built.
struct PendingSpawn {
  SpawnInfo spawn;
  std::vector<ModelData> models;
};

// The local side of a room client's models: the networked objects it builds (its own and the
// room's) and the scene views it binds, each model bound to the outbox. Finds a model by path.
class ObjectSpawner {
 public:
  ObjectSpawner(RoomClient& client, Outbox& outbox, RoomClientStats& stats);

  Ref<SceneObject> Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                               const NetworkInstantiateOptions& options);
  // Builds the room's object here unless it is held already or has no template on this device.
  void CreateRemote(PendingSpawn& pending);
  // Destroys the object here and, when connected, in the room.
  void Destroy(const Ref<SceneObject>& object, bool immediate);
  void NetworkedObjectDestroyed(std::uint64_t objectId, const NetworkedObject* component);
  // Forgets the object and destroys its local copy.
  void Remove(std::uint64_t id, bool immediate = false);
  std::vector<Ref<SceneObject>> NetworkedObjects() const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Binds every scene view of the loaded scenes.
  void BindViews();
  // A view the room holds that no component here has bound yet.
  void NoteView(std::uint32_t id);
  void ForgetUnboundViews() { unboundViews_.clear(); }

  ReplicatedModel* FindModel(const ModelPath& path) const;
  ModelData* FindUnboundView(const ModelPath& path);

  // Removes every object and detaches every model; scene views keep their last model.
  void Clear();

 private:
  struct ObjectRecord {
    SpawnInfo spawn;
    Ref<SceneObject> object;
    Ref<NetworkedObject> component;
    std::shared_ptr<ObjectModel> objectModel;
    std::vector<std::shared_ptr<ReplicatedModel>> models;
    std::vector<Ref<ReplicatedComponentBase>> components;
  };
  struct ViewRecord {
    std::shared_ptr<ReplicatedModel> model;
    std::vector<Ref<ReplicatedComponentBase>> components;
  };

  Ref<SceneObject> Build(const SpawnInfo& spawn, std::vector<ModelData>* data, bool fresh);
  void DestroyEverywhere(std::uint64_t id, bool immediate);
  void BindView(const Ref<ReplicatedComponentBase>& component);

  RoomClient& client_;
  Outbox& outbox_;
  RoomClientStats& stats_;
  std::map<std::uint64_t, ObjectRecord> objects_;
  std::map<std::uint32_t, ViewRecord> views_;
  std::map<std::uint32_t, ModelData> unboundViews_;
  std::vector<std::shared_ptr<ModelBinding>> bindings_;
  std::uint64_t objectCounter_ = 0;
};

}  // namespace platform::room
