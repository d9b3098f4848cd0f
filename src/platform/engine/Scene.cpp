/*
 * Searches a scene's trees depth first for a tag, testing a parent before its children and
 * siblings in list order.
 */
#include "platform/engine/Scene.h"

#include <functional>

#include "platform/engine/SceneObject.h"

namespace platform {

Ref<SceneObject> Scene::FindWithTag(const std::string& tag) const {
  std::function<Ref<SceneObject>(const std::shared_ptr<SceneObject>&)> walk =
      [&](const std::shared_ptr<SceneObject>& object) -> Ref<SceneObject> {
    if (object->CompareTag(tag) && object->ActiveInHierarchy()) return Ref<SceneObject>(object);
    for (const auto& child : object->Children()) {
      // A Ref to a destroyed object reads as false, so the search continues past it.
      if (auto found = walk(child)) return found;
    }
    return {};
  };
  for (const auto& root : roots_) {
    if (auto found = walk(root)) return found;
  }
  return {};
}

}  // namespace platform
