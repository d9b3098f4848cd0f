#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RaycastFilter.h"

namespace platform::ui {

// Fades, locks and lets pointers through a whole UI subtree. Effects multiply (alpha) or combine (the flags)
// with the groups above, up to a group that ignores its parents.
class CanvasGroup : public Component, public RaycastFilter {
 public:
  float Alpha() const { return alpha_; }
  // Clamped to 0..1 (fades may overshoot).
  void SetAlpha(float alpha);
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(Vector2 screenPoint, const render::Camera* eventCamera) const override;

  // What the groups above an object and on it add up to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const SceneObject& object);

 private:
  float alpha_ = 1;
};

}  // namespace platform::ui
