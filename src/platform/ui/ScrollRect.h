#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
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

  // The normalised position at which the target's centre is at the viewport's, clamped to the content's ends;
  // an axis that does not scroll or has nothing hidden keeps its position.
  Vector2 CenteredNormalizedPosition(const RectTransform& target) const;
  // Scrolls until the target is centred, eased in and out (smoothstep) over 1 / speed seconds of real time; a
  // speed of 0 or less jumps there. The goal is read again every frame, so a late layout pass still ends
  // centred. Replaces an earlier centring; stops with an inactive or destroyed target, or a drag.
  RoutineHandle StartCentering(Ref<RectTransform> target, float speed);
  bool IsCentering() const;

 private:
  Routine CenterOn(Ref<RectTransform> target, float speed);

  bool dragging_ = false;
  RoutineHandle centering_;
};

}  // namespace platform::ui
