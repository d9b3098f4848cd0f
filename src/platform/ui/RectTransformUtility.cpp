/*
 * Turns screen points into a rectangle's own units and tests them against its screen area, both
 * through the mapping the rectangle reports at the time of the call.
 */
#include "platform/ui/RectTransformUtility.h"

namespace platform::ui {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const render::Camera* /*camera*/) {
  RectMap map = rect.LocalToScreen();
  // The inverse would give 0 for a flattened axis, which reads like a real hit at the pivot, so no
  // point is returned instead.
  if (map.scale.x == 0 || map.scale.y == 0) return std::nullopt;
  return map.Inverse(screenPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const render::Camera* /*camera*/) {
  return rect.ScreenRectangle().Contains(screenPoint);
}

}  // namespace platform::ui
