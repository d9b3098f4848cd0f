#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

// A value between a minimum and a maximum, set from code or by pressing and dragging across the slider's
// rectangle, left (minimum) to right (maximum).
class Slider : public Selectable, public IDragHandler {
 public:
  UiEvent<float> onValueChanged;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  float Value() const { return value_; }
  // Clamped (and rounded with whole numbers); tells the listeners only when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 private:
  float Constrain(float value) const;
  void SetFromPointer(const PointerEventData& eventData);

  float value_ = 0;
};

}  // namespace platform::ui
