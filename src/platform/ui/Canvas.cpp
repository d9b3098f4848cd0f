/*
 * Finds the canvases around an object by walking its parents on each call; no result is stored, so
 * a change of parent takes effect at once.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/SceneObject.h"

namespace platform::ui {

bool Canvas::IsRootCanvas() const {
  for (SceneObject* object = GetSceneObject().Parent(); object != nullptr; object = object->Parent()) {
    if (object->GetComponent<Canvas>()) return false;
  }
  return true;
}

Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (SceneObject* object = GetSceneObject().Parent(); object != nullptr; object = object->Parent()) {
    // No early return: the last canvas found is the outermost.
    if (auto canvas = object->GetComponent<Canvas>()) root = canvas.Get();
  }
  return *root;
}

Canvas* Canvas::Of(const SceneObject& object) {
  for (const SceneObject* current = &object; current != nullptr; current = current->Parent()) {
    if (auto canvas = current->GetComponent<Canvas>()) return canvas.Get();
  }
  return nullptr;
}

bool Canvas::IsDrawn() const {
  if (!IsActiveAndEnabled()) return false;
  for (SceneObject* object = GetSceneObject().Parent(); object != nullptr; object = object->Parent()) {
    if (auto canvas = object->GetComponent<Canvas>(); canvas && !canvas->Enabled()) return false;
  }
  return true;
}

Ref<render::Camera> Canvas::EventCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return {};
  return worldCamera;
}

int Canvas::EffectiveSortingOrder() const {
  if (overrideSorting || IsRootCanvas()) return sortingOrder;
  // The search starts at the parent, since Of would otherwise return this canvas again. With a
  // root of order 5, a nested canvas of order 9 draws at 5, or at 9 when overrideSorting is set.
  SceneObject* parent = GetSceneObject().Parent();
  Canvas* above = parent ? Of(*parent) : nullptr;
  return above ? above->EffectiveSortingOrder() : sortingOrder;
}

}  // namespace platform::ui
