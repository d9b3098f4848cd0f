/*
 * Loads the stored value into the variable and the variable into the slider, then passes slider
 * changes back the other way.
 */
#include "app/settings/SetVariableOnSliderValueChanged.h"

#include "platform/engine/Logger.h"
#include "platform/prefs/Prefs.h"

void SetVariableOnSliderValueChanged::Start() {
  if (!_sliderComponent) _sliderComponent = GetComponent<platform::ui::Slider>();
  if (!variable || !_sliderComponent) {
    platform::LogError("SetVariableOnSliderValueChanged::Start : no variable or no slider");
    return;
  }
  // The variable's own value is the fallback, so a missing key leaves it unchanged.
  if (!playerPref.empty()) variable->SetValue(platform::Prefs::Current().GetFloat(playerPref, variable->Value()));
  _sliderComponent->SetValue(variable->Value());
  _active = true;
}

void SetVariableOnSliderValueChanged::OnValueChanged(float value) {
  // This also covers a failed Start, where the variable may be null.
  if (!_active) return;
  variable->SetValue(value);
  if (!playerPref.empty()) platform::Prefs::Current().SetFloat(playerPref, value);
}
