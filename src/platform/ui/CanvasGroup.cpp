/*
 * Folds the enabled groups on an object and its parents into one effect: alpha 0.5 under alpha 0.4
 * gives 0.2, and one false flag makes the result false.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = math::Clamp01(alpha);
}

bool CanvasGroup::IsRaycastLocationValid(Vector2 /*screenPoint*/, const render::Camera* /*eventCamera*/) const {
  return blocksRaycasts;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
  Effect effect;
  for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
    bool stop = false;
    for (auto& group : current->GetComponents<CanvasGroup>()) {
      if (!group->Enabled()) continue;
      effect.alpha *= group->Alpha();
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      // Acts after the inner loop, so the other groups on this object still count.
      stop = stop || group->ignoreParentGroups;
    }
    if (stop) break;
  }
  return effect;
}

}  // namespace platform::ui
