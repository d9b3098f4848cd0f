/*
 * Scrolls a content rectangle by changing its anchored position, while measuring in screen pixels.
 * Reading a normalised position compares the screen rectangles of content and viewport; writing
 * one works out the pixel shift needed and converts it to anchored units. Code, dragging and the
 * centring routine all end in SetContentPosition, which notifies listeners. A drag and a centring
 * would compete for the same content, so beginning a drag stops the routine.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace platform::ui {

ScreenRect ScrollRect::ViewportRectangle() const {
  if (viewport) return viewport->ScreenRectangle();
  auto own = GetSceneObject().GetComponent<RectTransform>();
  return own ? own->ScreenRectangle() : ScreenRect{};
}

Vector2 ScrollRect::ContentPosition() const {
  return content ? content->anchoredPosition : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 anchoredPosition) {
  if (!content) return;
  // Setting the same position again stays silent, so listeners hear of real moves only. The event
  // fires after the assignment because the normalised position is measured from the moved content.
  if (content->anchoredPosition.ExactlyEquals(anchoredPosition)) return;
  content->anchoredPosition = anchoredPosition;
  onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
  if (!content) return {};
  ScreenRect view = ViewportRectangle();
  ScreenRect area = content->ScreenRectangle();
  // The share of the hidden length lying before the viewport's start. With a viewport from 0, 100
  // wide, and content from -50, 300 wide, 200 is hidden and the result is 50 / 200 = 0.25. It is
  // not clamped, so content pulled past an end reads below 0 or above 1.
  auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    float hidden = contentSize - viewSize;
    // With nothing hidden there is no length to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
  };
  return {axis(view.x, view.width, area.x, area.width), axis(view.y, view.height, area.y, area.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 normalized) {
  if (!content) return;
  ScreenRect view = ViewportRectangle();
  ScreenRect area = content->ScreenRectangle();
  RectMap map = content->LocalToScreen();
  Vector2 position = content->anchoredPosition;
  // Screen pixels per anchored unit, from the content's own scale chain.
  float scaleX = map.scale.x != 0 ? map.scale.x / content->GetTransform().LocalScale().x : 1;
  float scaleY = map.scale.y != 0 ? map.scale.y / content->GetTransform().LocalScale().y : 1;
  float hiddenX = area.width - view.width;
  float hiddenY = area.height - view.height;
  // The wanted content edge is view.x - normalized.x * hiddenX. With view.x 0, 200 hidden and 0.5
  // asked, that is -100; content now at -50 must move -50 pixels, or -25 units at scale 2. An axis
  // with nothing hidden does not move.
  if (hiddenX > 0) position.x += (area.x - (view.x - normalized.x * hiddenX)) / -scaleX;
  if (hiddenY > 0) position.y += (area.y - (view.y - normalized.y * hiddenY)) / -scaleY;
  SetContentPosition(position);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  // Passing the other axis's current value back leaves that axis where it is.
  SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalizedPosition({value, NormalizedPosition().y});
}

Vector2 ScrollRect::CenteredNormalizedPosition(const RectTransform& target) const {
  Vector2 normalized = NormalizedPosition();
  if (!content) return normalized;
  ScreenRect view = ViewportRectangle();
  ScreenRect area = content->ScreenRectangle();
  ScreenRect row = target.ScreenRectangle();
  auto axis = [](float current, float viewMin, float viewSize, float contentMin, float contentSize, float rowMin,
                 float rowSize) {
    float hidden = contentSize - viewSize;
    if (hidden <= 0) return current;
    // How far the content must move for the two centres to meet. With a viewport 0 to 100, content
    // from -50, 300 wide, and a row centred at 110, the shift is -60; the content would start at
    // -110, giving 110 / 200 = 0.55.
    float shift = (viewMin + viewSize / 2) - (rowMin + rowSize / 2);
    return std::clamp((viewMin - (contentMin + shift)) / hidden, 0.0f, 1.0f);
  };
  if (horizontal) normalized.x = axis(normalized.x, view.x, view.width, area.x, area.width, row.x, row.width);
  if (vertical) normalized.y = axis(normalized.y, view.y, view.height, area.y, area.height, row.y, row.height);
  return normalized;
}

RoutineHandle ScrollRect::StartCentering(Ref<RectTransform> target, float speed) {
  // The earlier routine must end first, or two of them would move the content in the same frames.
  StopRoutine(centering_);
  centering_ = StartRoutine(CenterOn(std::move(target), speed));
  return centering_;
}

bool ScrollRect::IsCentering() const {
  // The handle stays set after the routine ends, so the scheduler is asked whether it still runs.
  return centering_ && GetSceneObject().GetEngine().Routines().IsRunning(centering_);
}

Routine ScrollRect::CenterOn(Ref<RectTransform> target, float speed) {
  Vector2 start = NormalizedPosition();
  float progress = 0;
  // Checked again after each wait, since the target or the content may have gone in the meantime.
  while (target && target->IsActiveAndEnabled() && content) {
    progress = speed > 0 ? std::min(1.0f, progress + CurrentTime().UnscaledDeltaTime() * speed) : 1.0f;
    // At speed 2, a first frame of 0.1 s gives progress 0.2 and eased 0.04 * 2.6 = 0.104. At
    // progress 1 eased is exactly 1, so the last step lands on the goal.
    float eased = progress * progress * (3 - 2 * progress);
    Vector2 goal = CenteredNormalizedPosition(*target);
    SetNormalizedPosition({start.x + (goal.x - start.x) * eased, start.y + (goal.y - start.y) * eased});
    if (progress >= 1) co_return;
    co_await NextFrame{};
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/) {
  // A drag begun while inactive is ignored to its end, because OnDrag tests this flag.
  dragging_ = IsActiveAndEnabled();
  // The finger takes over from a centring under way.
  if (dragging_) StopRoutine(centering_);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !content) return;
  RectMap map = content->LocalToScreen();
  Vector3 own = content->GetTransform().LocalScale();
  // The anchored position is in the parent's units, so the content's own scale is divided out.
  // With a total scale of 1 and an own scale of 0.5, a unit is 2 pixels and a 10-pixel drag moves
  // 5 units. A zero scale falls back to 1 to avoid dividing by it.
  float scaleX = own.x != 0 && map.scale.x != 0 ? map.scale.x / own.x : 1;
  float scaleY = own.y != 0 && map.scale.y != 0 ? map.scale.y / own.y : 1;
  Vector2 position = content->anchoredPosition;
  if (horizontal) position.x += eventData.delta.x / scaleX;
  if (vertical) position.y += eventData.delta.y / scaleY;
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
  dragging_ = false;
}

}  // namespace platform::ui
