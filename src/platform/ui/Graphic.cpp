/*
 * Works out whether a graphic is visible and how opaque it is, looking up its canvas and canvas
 * groups afresh from its scene object on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::ui {

Canvas* Graphic::GetCanvas() const {
  return Canvas::Of(GetSceneObject());
}

float Graphic::EffectiveAlpha() const {
  return color.a * CanvasGroup::EffectOn(GetSceneObject()).alpha;
}

bool Graphic::IsShown() const {
  if (!IsActiveAndEnabled()) return false;
  Canvas* canvas = GetCanvas();
  return canvas != nullptr && canvas->IsDrawn() && EffectiveAlpha() > 0;
}

}  // namespace platform::ui
