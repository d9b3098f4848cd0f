/*
 * Stacks the children downwards from the top padding, then can size its own rectangle to the
 * stack.
 */
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::ui {

void VerticalLayoutGroup::Rebuild() {
  float height = LayOutChildren([this](RectTransform& rect, float extent, bool first) {
    float y = padding.top + extent + (first ? 0 : spacing);
    Vector2 size = rect.sizeDelta;
    // y counts down but positions count up: a child 100 high at y 10 with pivot 0.5 lands at -60.
    rect.anchoredPosition = {padding.left + size.x * rect.pivot.x, -y - size.y * (1 - rect.pivot.y)};
    return y - padding.top + size.y;
  });
  if (!fitHeightToChildren) return;
  if (auto own = GetComponent<RectTransform>()) own->sizeDelta.y = padding.top + height + padding.bottom;
}

}  // namespace platform::ui
