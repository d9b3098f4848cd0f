#include "app/settings/SensitivitySettingsGauge.h"

namespace {

float NearestNotch(float fraction) {
  if (fraction <= 0.125f) return 0;
  if (fraction <= 0.375f) return 0.25f;
  if (fraction <= 0.625f) return 0.5f;
  if (fraction <= 0.875f) return 0.75f;
  return 1;
}

// A press right of the value moves at least one notch up.
float NotchUpTo(float fraction) {
  if (fraction <= 0.375f) return 0.25f;
  if (fraction <= 0.625f) return 0.5f;
  if (fraction <= 0.875f) return 0.75f;
  return 1;
}

// A press at or left of the value moves at least one notch down.
float NotchDownTo(float fraction) {
  if (fraction < 0.125f) return 0;
  if (fraction < 0.375f) return 0.25f;
  if (fraction < 0.625f) return 0.5f;
  return 0.75f;
}

}  // namespace

void SensitivitySettingsGauge::Init(float startingSensitivityPercent) {
  SettingsGauge::Init(startingSensitivityPercent);
  if (!_sensitivityGaugeColors) _sensitivityGaugeColors = GetComponent<SensitivityGaugeColors>();
  if (_sensitivityGaugeColors) _sensitivityGaugeColors->Init();
  PlaceAtOnce();
  OnSensitivityValueChanged.Invoke(_currentPercentage);
}

void SensitivitySettingsGauge::UpdateGaugePosition(platform::ui::PointerEventData& eventData, bool onDrag) {
  const auto fraction = TouchFraction(eventData);
  if (!fraction) return;
  const float before = _currentPercentage;
  if (onDrag) {
    _currentPercentage = NearestNotch(*fraction);
    if (_currentPercentage != before) MoveSmoothly();
  } else if (*fraction > before) {
    _currentPercentage = NotchUpTo(*fraction);
    MoveSmoothly();
  } else if (*fraction < 1) {
    _currentPercentage = NotchDownTo(*fraction);
    MoveSmoothly();
  } else {
    return;  // the right end of a full gauge
  }
  OnSensitivityValueChanged.Invoke(_currentPercentage);
}
