/*
 * Turns anchors, pivot, size and offsets into a size and a map from pivot-relative points to
 * screen pixels. Resolve does this by recursing up to a root canvas or to an object whose parent
 * has no rectangle. The queries call it afresh each time, so a change anywhere above shows in the
 * next one.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  RectTransform* parent = ParentRect();
  Vector2 parentSize =
      parent ? Vector2{parent->Width(), parent->Height()}
             : Vector2{static_cast<float>(render::Screen::Width()), static_cast<float>(render::Screen::Height())};
  // The delta is what the anchor span does not supply: with a parent 200 wide, anchors at 0.25 and
  // 0.75 and a wanted width of 150, it is 150 - 100 = 50.
  if (axis == 0)
    sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = GetSceneObject().Parent();
  if (parent == nullptr) return nullptr;
  auto rect = parent->GetComponent<RectTransform>();
  return rect.Get();
}

// A move of the object's local position moves the rectangle by as much, as tweens and animations expect.
Vector2 RectTransform::LocalOffset() const {
  const Vector3 local = GetTransform().LocalPosition();
  return {local.x, local.y};
}

RectTransform::Layout RectTransform::Resolve() const {
  auto canvas = GetSceneObject().GetComponent<Canvas>();
  RectTransform* parent = ParentRect();
  if ((canvas && canvas->IsRootCanvas()) || parent == nullptr) {
    float factor = canvas ? canvas->scaleFactor : 1.0f;
    // Written as a negation so that NaN is caught along with zero and negative factors, since the
    // screen size is divided by it.
    if (!(factor > 0)) factor = 1;
    Vector2 screen{static_cast<float>(render::Screen::Width()), static_cast<float>(render::Screen::Height())};
    if (canvas && canvas->IsRootCanvas()) {
      Vector2 size = screen / factor;
      // A root canvas fills the screen whatever its anchors say: 1920 pixels at factor 2 make it
      // 960 units wide, with a 0.5 pivot at pixel 960.
      return {size, RectMap{Vector2::Scale(pivot, size) * factor, {factor, factor}}};
    }
    // A UI object outside any canvas: anchored to the screen.
    Vector2 anchorMinPos = Vector2::Scale(screen, anchorMin);
    Vector2 anchorMaxPos = Vector2::Scale(screen, anchorMax);
    Vector2 size = anchorMaxPos - anchorMinPos + sizeDelta;
    Vector2 pivotPos =
        anchorMinPos + Vector2::Scale(anchorMaxPos - anchorMinPos, pivot) + anchoredPosition + LocalOffset();
    Vector3 scale = GetTransform().LocalScale();
    return {size, RectMap{pivotPos, {scale.x, scale.y}}};
  }
  Layout parentLayout = parent->Resolve();
  // Local points are measured from the parent's pivot, so with pivot 0.5 and width 100 its left
  // edge is at -50.
  Vector2 parentMin = -Vector2::Scale(parent->pivot, parentLayout.size);
  Vector2 anchorMinPos = parentMin + Vector2::Scale(parentLayout.size, anchorMin);
  Vector2 anchorMaxPos = parentMin + Vector2::Scale(parentLayout.size, anchorMax);
  Vector2 size = anchorMaxPos - anchorMinPos + sizeDelta;
  Vector2 pivotPos =
      anchorMinPos + Vector2::Scale(anchorMaxPos - anchorMinPos, pivot) + anchoredPosition + LocalOffset();
  Vector3 scale = GetTransform().LocalScale();
  // Scales multiply down the chain, while the size stays in unscaled local units.
  RectMap map{parentLayout.map.Apply(pivotPos), Vector2::Scale(parentLayout.map.scale, {scale.x, scale.y})};
  return {size, map};
}

ScreenRect RectTransform::Rect() const {
  Vector2 size = Resolve().size;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectMap RectTransform::LocalToScreen() const {
  return Resolve().map;
}

ScreenRect RectTransform::ScreenRectangle() const {
  Layout layout = Resolve();
  Vector2 a = layout.map.Apply(-Vector2::Scale(pivot, layout.size));
  Vector2 b = layout.map.Apply(Vector2::Scale(Vector2::One() - pivot, layout.size));
  // A negative scale swaps the corners; sorting them keeps width and height from going negative.
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

}  // namespace platform::ui
