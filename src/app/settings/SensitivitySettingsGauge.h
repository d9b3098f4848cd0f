/*
 * Rounds touches to a notch and reports the result to its subscribers.
 */
#pragma once

#include "app/settings/SensitivityGaugeColors.h"
#include "app/settings/SettingsGauge.h"
#include "platform/engine/Event.h"

// A gauge that snaps to five notches: 0, 0.25, 0.5, 0.75 and 1.
class SensitivitySettingsGauge : public SettingsGauge {
 public:
  platform::Ref<SensitivityGaugeColors> _sensitivityGaugeColors;
  platform::Event<float> OnSensitivityValueChanged;

  // The starting value is shown and reported as given, without being rounded to a notch.
  void Init(float startingSensitivityPercent) override;

 protected:
  void UpdateGaugePosition(platform::ui::PointerEventData& eventData, bool onDrag) override;
};
