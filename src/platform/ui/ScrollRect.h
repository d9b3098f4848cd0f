#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// A content rectangle moved inside a viewport by dragging or from code. Normalised positions run from 0
// (content's left or bottom edge at the viewport's) to 1 (right or top edge); no inertia or elasticity.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  // Its own rectangle when empty.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  UiEvent<Vector2> onValueChanged;

  Vector2 ContentPosition() const;
  // Moves the content's anchored position; listeners hear the new normalised position.
  void SetContentPosition(Vector2 anchoredPosition);
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 normalized);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  ScreenRect ViewportRectangle() const;

 private:
  bool dragging_ = false;
};

}  // namespace platform::ui
