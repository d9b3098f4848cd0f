#pragma once

#include <string>
#include <vector>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/room/RoomClient.h"

class QyrRealtime;

// Creation options of a networked object: the room service's flags and the room to create in.
struct QyrInstantiateOptions {
  platform::room::NetworkInstantiateOptions flags;
  platform::Ref<QyrRealtime> useInstance;
};

// The app's room component: ticked first in every frame on unscaled time, and the one door
// through which the game creates networked objects, keeping a record of each.
class QyrRealtime : public platform::room::RoomClient {
 public:
  // The first room component that ran a frame on this device; empty before.
  static platform::Ref<QyrRealtime> Instance();

  // Creates a networked object in the options' room (the instance's once it is set) and records it.
  static platform::Ref<platform::SceneObject> Instantiate(const std::string& templateName, platform::Vector3 position,
                                                          platform::Quaternion rotation,
                                                          QyrInstantiateOptions options = {});
  // The same at the template's own place, with the room service's default options.
  static platform::Ref<platform::SceneObject> Instantiate(const std::string& templateName);
  static platform::Ref<platform::SceneObject> Instantiate(const std::string& templateName,
                                                          QyrInstantiateOptions options);
  // Destroys, through the room, every recorded object that still exists; the record stays.
  static void ClearInstantiatedObjects();
  // Every object created through Instantiate on this device, in creation order.
  static const std::vector<platform::Ref<platform::SceneObject>>& InstantiatedObjects();

  // The room service's configured log level (editor value); 0 turns the room's debug logging on.
  int _logLevel = 1;

  int ExecutionOrder() const override { return -1000; }
  void Update() override;

 private:
  struct Statics {
    platform::Ref<QyrRealtime> _instance;
    std::vector<platform::Ref<platform::SceneObject>> _instantiatedObject;
  };
  static inline platform::DeviceLocal<Statics> statics_;

  static platform::Ref<platform::SceneObject> Create(const std::string& templateName, platform::Vector3 position,
                                                     platform::Quaternion rotation,
                                                     const QyrInstantiateOptions& options);
};
