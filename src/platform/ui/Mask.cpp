/*
 * Lets pointers through only inside the mask's screen rectangle; an object without a rectangle
 * lets every point pass.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const render::Camera* /*eventCamera*/) const {
  auto rect = GetSceneObject().GetComponent<RectTransform>();
  return !rect || rect->ScreenRectangle().Contains(screenPoint);
}

}  // namespace platform::ui
