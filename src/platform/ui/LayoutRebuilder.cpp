/*
 * Rebuilds a subtree's layout groups depth first, so an outer group reads its children's sizes
 * after the inner groups have run.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
    for (const auto& child : object.Children()) visit(*child);
    for (auto& group : object.GetComponents<LayoutGroup>()) {
      // An inactive group is passed over, though its children have been visited already.
      if (group->IsActiveAndEnabled()) group->Rebuild();
    }
  };
  visit(rect.GetSceneObject());
}

}  // namespace platform::ui
