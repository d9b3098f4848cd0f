/*
 * Checks a shared list of kept components on waking, then either destroys its own object or adds
 * its component to the list.
 */
#include "app/components/ForceSingleInstance.h"

#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

void ForceSingleInstance::Awake() {
  auto& instances = Instances();
  // Walks backwards, so erasing an entry does not shift those still to be visited.
  for (auto i = instances.size(); i-- > 0;) {
    const auto& kept = instances[i];
    if (!kept) {
      instances.erase(instances.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!component) {
      platform::LogInfo("ForceSingleInstance gameobject " + GetSceneObject().Name() + " has a null field");
      return;
    }
    // typeid on a dereferenced polymorphic object gives its concrete type, not Component.
    const platform::Component& keptComponent = *kept;
    const platform::Component& ownComponent = *component;
    if (typeid(keptComponent) == typeid(ownComponent)) {
      platform::Destroy(GetSceneObjectRef());
      return;
    }
  }
  if (component) instances.push_back(component);
}
