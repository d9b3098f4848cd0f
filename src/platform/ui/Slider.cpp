/*
 * Keeps a number within its limits and lets a pointer set it by its horizontal place in the
 * slider's rectangle. Pointer and normalised input pass through SetValue, so they share its limits
 * and its notification.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/RectTransform.h"

namespace platform::ui {

float Slider::Constrain(float value) const {
  // The limits may be given in reverse order; clamping needs them sorted.
  float low = minValue < maxValue ? minValue : maxValue;
  float high = minValue < maxValue ? maxValue : minValue;
  value = math::Clamp(value, low, high);
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  return wholeNumbers ? math::RoundToEven(value) : value;
}

void Slider::SetValue(float value) {
  float constrained = Constrain(value);
  // Compared after constraining, so dragging on past an end stays silent.
  if (constrained == value_) return;
  value_ = constrained;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Constrain(value);
}

float Slider::NormalizedValue() const {
  return math::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(math::Lerp(minValue, maxValue, normalized));
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  auto rect = GetSceneObject().GetComponent<RectTransform>();
  if (!rect) return;
  ScreenRect area = rect->ScreenRectangle();
  if (area.width <= 0) return;
  // With the rectangle from 100, 200 wide, a pointer at 150 gives 0.25, which on a range of 0 to 8
  // sets 2.
  SetNormalizedValue((eventData.position.x - area.x) / area.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // The base call returns nothing when it refuses a press, so the same conditions are tested
  // again.
  if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(eventData);
}

}  // namespace platform::ui
