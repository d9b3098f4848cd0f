/*
 * Creates networked objects through one shared room client and remembers them so that they can be
 * destroyed together. The public Instantiate overloads fill in defaults and meet in Create, and
 * all of them share the instance and object list in statics_. The instance is set by the first
 * Update that finds none, so earlier calls depend on the room given in their options.
 */
#include "online/QyrRealtime.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

Ref<QyrRealtime> QyrRealtime::Instance() {
  return statics_->_instance;
}

Ref<SceneObject> QyrRealtime::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                          QyrInstantiateOptions options) {
  // The shared instance, once set, replaces any room the caller put in the options.
  if (statics_->_instance) options.useInstance = statics_->_instance;
  return Create(templateName, position, rotation, options);
}

Ref<SceneObject> QyrRealtime::Instantiate(const std::string& templateName) {
  return Instantiate(templateName, QyrInstantiateOptions{});
}

Ref<SceneObject> QyrRealtime::Instantiate(const std::string& templateName, QyrInstantiateOptions options) {
  if (statics_->_instance) options.useInstance = statics_->_instance;
  return Create(templateName, Vector3{}, Quaternion::Identity(), options);
}

Ref<SceneObject> QyrRealtime::Create(const std::string& templateName, Vector3 position, Quaternion rotation,
                                     const QyrInstantiateOptions& options) {
  Ref<SceneObject> object;
  if (options.useInstance) {
    // The qualified name selects the base class's creation call instead of this class's own
    // Instantiate overloads.
    object = options.useInstance->RoomClient::Instantiate(templateName, position, rotation, options.flags);
  } else {
    platform::LogError("QyrRealtime::Create : no room to create '" + templateName + "' in");
  }
  // A failed creation without a room is recorded too, as an empty reference, so readers of the
  // list must check each entry.
  statics_->_instantiatedObject.push_back(object);
  return object;
}

void QyrRealtime::ClearInstantiatedObjects() {
  for (const auto& object : statics_->_instantiatedObject) {
    if (!object) continue;
    if (statics_->_instance) {
      statics_->_instance->Destroy(object);
    } else {
      platform::Destroy(object);
    }
  }
}

// This is the live list, not a copy: a later Create can invalidate iterators into it.
const std::vector<Ref<SceneObject>>& QyrRealtime::InstantiatedObjects() {
  return statics_->_instantiatedObject;
}

void QyrRealtime::Update() {
  if (!statics_->_instance) statics_->_instance = Ref<QyrRealtime>::FromThis(this);
  if (HoldsRoom()) Tick(GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime());
}
