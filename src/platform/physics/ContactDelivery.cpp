/*
 * Works out which objects hear a contact, then runs a callback on their components. The receivers
 * are held as references and tested again at delivery, since an earlier callback may have
 * destroyed or deactivated one.
 */
#include "platform/physics/ContactDelivery.h"

#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {

std::vector<Ref<SceneObject>> ContactReceivers(const Collider& collider, const Ref<Rigidbody>& body) {
  std::vector<Ref<SceneObject>> receivers{collider.GetSceneObjectRef()};
  // An object holding both collider and body is listed once, so its components are not called
  // twice.
  if (body && body->GetSceneObjectRef() != receivers.front()) receivers.push_back(body->GetSceneObjectRef());
  return receivers;
}

void DeliverContact(const std::vector<Ref<SceneObject>>& receivers, const char* callback,
                    const std::function<void(Component&)>& call) {
  for (const auto& object : receivers) {
    if (!object || !object->ActiveInHierarchy()) continue;
    auto components = object->Components();
    for (const auto& component : components) {
      // A callback run earlier in this loop may have destroyed this component.
      if (component->IsDestroyed()) continue;
      try {
        call(*component);
      } catch (const std::exception& error) {
        CurrentEngine().GetLog().Exception(error, component->TypeName() + "::" + callback);
      }
    }
  }
}

}  // namespace platform::physics
