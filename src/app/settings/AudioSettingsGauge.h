#pragma once

#include "app/settings/SettingsGauge.h"
#include "platform/engine/Event.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"

// A volume gauge: moves freely but snaps to silence at or below a threshold, with a speaker icon that
// shows whether the sound is on.
class AudioSettingsGauge : public SettingsGauge {
 public:
  platform::Ref<platform::ui::Image> _speakerIcon;
  platform::render::SpritePtr _speakerOnSprite;
  platform::render::SpritePtr _speakerOffSprite;
  platform::Event<float> OnAudioChangedEvent;

  void Init(float startingVolumePercent, float turnOffAudioOffset);
  // The speaker icon's tap: unmutes to the middle, or mutes.
  void SetGaugeFromToggle();
  bool SpeakerOn() const { return _speakerOn; }
  void ShowSpeaker(bool on);

 protected:
  void UpdateGaugePosition(platform::ui::PointerEventData& eventData, bool onDrag) override;

 private:
  using SettingsGauge::Init;

  float _turnOffAudioOffset = 0;
  bool _speakerOn = true;
};
