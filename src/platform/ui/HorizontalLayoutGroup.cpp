/*
 * Places children left to right by turning a running extent, measured without the left padding,
 * into each child's pivot position.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

namespace platform::ui {

void HorizontalLayoutGroup::Rebuild() {
  LayOutChildren([this](RectTransform& rect, float extent, bool first) {
    float x = padding.left + extent + (first ? 0 : spacing);
    Vector2 size = rect.sizeDelta;
    rect.anchoredPosition = {x + size.x * rect.pivot.x, -padding.top - size.y * (1 - rect.pivot.y)};
    return x - padding.left + size.x;
  });
}

}  // namespace platform::ui
