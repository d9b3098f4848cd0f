/*
 * Fits objects that live elsewhere in the hierarchy to this safe area. AnchorsToSafeArea moves
 * them under this object, has the anchors changed, then moves them back to the parents recorded on
 * the first move. Both moves go through MoveKeepingPlacement, so each object keeps its place on
 * screen under the new parent. Objects and recorded parents are matched by index, so the list must
 * keep its order after the first move.
 */
#include "run/SelectiveSafeArea.h"

#include <cstddef>
#include <optional>

#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace {

// Moves the object under the parent where a person sees it unchanged: its anchors stay, its size and
// position from them are worked out again in the new parent.
void MoveKeepingPlacement(platform::SceneObject& object, const platform::Ref<platform::SceneObject>& parent) {
  auto rect = object.GetComponent<platform::ui::RectTransform>();
  // Measured before the move, because afterwards the rectangle would follow from the new parent.
  const std::optional<platform::render::ScreenRect> seen = rect ? std::optional(rect->ScreenRectangle()) : std::nullopt;
  object.SetParent(parent, true);
  if (!seen) return;

  platform::ui::RectMap parentMap;
  platform::Vector2 parentMin;
  // Without a parent rectangle the whole screen stands in for it, from the origin.
  platform::Vector2 parentSize{static_cast<float>(platform::render::Screen::Width()),
                               static_cast<float>(platform::render::Screen::Height())};
  if (const platform::ui::RectTransform* parentRect = rect->ParentRect()) {
    const platform::render::ScreenRect local = parentRect->Rect();
    parentMap = parentRect->LocalToScreen();
    parentMin = {local.x, local.y};
    parentSize = {local.width, local.height};
  }
  const platform::Vector3 ownScale = object.GetTransform().LocalScale();
  const platform::Vector2 scale = platform::Vector2::Scale(parentMap.scale, {ownScale.x, ownScale.y});
  // A zero scale cannot be divided out, so the placement stays as SetParent left it.
  if (scale.x == 0 || scale.y == 0) return;

  const platform::Vector2 size{seen->width / scale.x, seen->height / scale.y};
  const platform::Vector2 pivotOnScreen{seen->x + rect->pivot.x * seen->width, seen->y + rect->pivot.y * seen->height};
  const platform::Vector2 anchorMinPos = parentMin + platform::Vector2::Scale(parentSize, rect->anchorMin);
  const platform::Vector2 anchorMaxPos = parentMin + platform::Vector2::Scale(parentSize, rect->anchorMax);
  const platform::Vector2 span = anchorMaxPos - anchorMinPos;
  // The size beyond the anchors' span: anchors 0 and 1 in a parent 1000 wide span 1000, so a width
  // of 900 gives -100.
  rect->sizeDelta = size - span;
  rect->anchoredPosition =
      parentMap.Inverse(pivotOnScreen) - (anchorMinPos + platform::Vector2::Scale(span, rect->pivot));
}

}  // namespace

void SelectiveSafeArea::OnCreate() {
  _parents.clear();
  SafeArea::OnCreate();
}

void SelectiveSafeArea::AnchorsToSafeArea() {
  TemporarySetParents(false);
  ApplySafeAreaAnchors();
  TemporarySetParents(true);
}

void SelectiveSafeArea::TemporarySetParents(bool setBack) {
  // Later calls reuse the first record.
  const bool record = !setBack && _parents.empty();
  for (std::size_t i = 0; i < affectedGameObjects.size(); ++i) {
    const platform::Ref<platform::SceneObject>& object = affectedGameObjects[i];
    if (record) _parents.push_back(object ? object->ParentRef() : platform::Ref<platform::SceneObject>());
    if (!object) continue;
    if (!setBack) {
      MoveKeepingPlacement(*object, GetSceneObjectRef());
    } else if (i < _parents.size() && _parents[i]) {
      MoveKeepingPlacement(*object, _parents[i]);
    }
  }
}
