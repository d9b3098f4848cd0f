/*
 * Lays out rows and columns with one shared walk: LayOut carries a cursor through the children,
 * and each Rebuild's lambda turns it into an anchored position and returns the cursor past that
 * child.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform::ui {
namespace {

// Each laid-out child is anchored to the group's top-left corner and keeps its own size.
template <class Place>
void LayOut(SceneObject& group, Place place) {
  float cursor = 0;
  bool first = true;
  for (const auto& child : group.Children()) {
    // Skipped children leave the first flag alone, so spacing goes only between placed ones.
    if (!child->ActiveSelf()) continue;
    auto rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    rect->anchorMin = {0, 1};
    rect->anchorMax = {0, 1};
    cursor = place(*rect, cursor, first);
    first = false;
  }
}

}  // namespace

void HorizontalLayoutGroup::Rebuild() {
  LayOut(GetSceneObject(), [this](RectTransform& rect, float cursor, bool first) {
    float x = padding.left + cursor + (first ? 0 : spacing);
    Vector2 size = rect.sizeDelta;
    rect.anchoredPosition = {x + size.x * rect.pivot.x, -padding.top - size.y * (1 - rect.pivot.y)};
    return x - padding.left + size.x;
  });
}

void VerticalLayoutGroup::Rebuild() {
  LayOut(GetSceneObject(), [this](RectTransform& rect, float cursor, bool first) {
    float y = padding.top + cursor + (first ? 0 : spacing);
    Vector2 size = rect.sizeDelta;
    // Anchored y grows upward, so moving down is negative: padding 10, spacing 5, height 20 and
    // pivot 0.5 put the first two children at -20 and -45.
    rect.anchoredPosition = {padding.left + size.x * rect.pivot.x, -y - size.y * (1 - rect.pivot.y)};
    return y - padding.top + size.y;
  });
}

}  // namespace platform::ui
