#pragma once

#include <optional>

#include "platform/engine/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// Screen points against UI rectangles. The camera is the one that saw the press (none for overlays); our
// screen-space canvases map the same either way.
class RectTransformUtility {
 public:
  // The point in the rectangle's local space (origin at its pivot); empty when the mapping is degenerate.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const render::Camera* camera = nullptr);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const render::Camera* camera = nullptr);
};

}  // namespace platform::ui
