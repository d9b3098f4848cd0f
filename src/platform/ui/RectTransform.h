#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Screen.h"

namespace platform::ui {

using render::ScreenRect;

// Maps a rectangle's local space (origin at its pivot, its own units) to screen pixels.
struct RectMap {
  Vector2 offset;
  Vector2 scale{1, 1};
  Vector2 Apply(Vector2 local) const { return {offset.x + scale.x * local.x, offset.y + scale.y * local.y}; }
  // The inverse; a zero scale maps everything to the origin.
  Vector2 Inverse(Vector2 screen) const {
    return {scale.x != 0 ? (screen.x - offset.x) / scale.x : 0, scale.y != 0 ? (screen.y - offset.y) / scale.y : 0};
  }
};

// The layout rectangle of a UI object: anchors in its parent's rectangle (0..1), a pivot, a size added to
// the anchored span, and a position of the pivot from the anchors, to which the object's local position
// (x, y) adds. A root canvas covers the screen. The object's local scale (x, y) scales it about its pivot;
// rotation is not taken into account.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100};
  Vector2 anchoredPosition;

  // Stretches over the whole parent (anchors 0..1, no size delta, centred).
  void StretchToParent();
  // Sets the size along an axis (0 x, 1 y) whatever the anchors span.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in local space: x, y the corner below-left of the pivot; width and height in own units.
  ScreenRect Rect() const;
  float Width() const { return Rect().width; }
  float Height() const { return Rect().height; }
  RectMap LocalToScreen() const;
  // Where a person sees it, in screen pixels.
  ScreenRect ScreenRectangle() const;

  // The rectangle of this object's parent, or null at a root or under a non-UI object.
  RectTransform* ParentRect() const;

 private:
  struct Layout {
    Vector2 size;
    RectMap map;
  };
  Layout Resolve() const;
  Vector2 LocalOffset() const;
};

}  // namespace platform::ui
