/*
 * Cuts low touches to silence, moves the bar and reports the resulting volume through
 * OnAudioChangedEvent, which also fires from Init so that listeners receive the starting value.
 */
#include "app/settings/AudioSettingsGauge.h"

void AudioSettingsGauge::Init(float startingVolumePercent, float turnOffAudioOffset) {
  SettingsGauge::Init(startingVolumePercent);
  _turnOffAudioOffset = turnOffAudioOffset;
  ShowSpeaker(_currentPercentage > _turnOffAudioOffset);
  PlaceAtOnce();
  OnAudioChangedEvent.Invoke(_currentPercentage);
}

void AudioSettingsGauge::SetGaugeFromToggle() {
  _currentPercentage = _currentPercentage <= 0 ? 0.5f : 0;
  PlaceAtOnce();
  OnAudioChangedEvent.Invoke(_currentPercentage);
}

void AudioSettingsGauge::UpdateGaugePosition(platform::ui::PointerEventData& eventData, bool onDrag) {
  const auto fraction = TouchFraction(eventData);
  if (!fraction) return;
  const float before = _currentPercentage;
  const bool audible = *fraction > _turnOffAudioOffset;
  // With an offset of 0.05, a touch at 0.04 gives 0 and one at 0.06 stays 0.06.
  _currentPercentage = audible ? *fraction : 0;
  // A drag that leaves the value unchanged must not restart the running move.
  if (!onDrag || _currentPercentage != before) MoveSmoothly();
  ShowSpeaker(audible);
  OnAudioChangedEvent.Invoke(_currentPercentage);
}

void AudioSettingsGauge::ShowSpeaker(bool on) {
  _speakerOn = on;
  if (_speakerIcon) _speakerIcon->SetSprite(on ? _speakerOnSprite : _speakerOffSprite);
}
