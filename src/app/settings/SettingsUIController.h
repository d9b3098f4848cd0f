/*
 * Declares the settings screen with its preference keys, widget references and live control
 * values. The live values are static, so other code can read them through the getters without
 * holding the screen, while the private handlers keep them in step with the gauges and the toggle.
 */
#pragma once

#include "app/common/PlayerRole.h"
#include "app/screens/QyrScreen.h"
#include "app/settings/AudioSettingsGauge.h"
#include "app/settings/SensitivitySettingsGauge.h"
#include "app/settings/UiToggle.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/ui/Button.h"

// The settings screen; its parameter says whether it opens from the lobby. Every change is stored at once
// and applied: the sensitivities and the aim inversion through the live values below, the volumes through
// the audio front end.
class SettingsUIController : public QyrScreen<bool> {
 public:
  // Stored data hangs on these five names: after renaming one, its saved value is no longer found
  // and the setting falls back to its default.
  static constexpr const char* DRIVING_SENSITIVITY = "driving_sensitivity";
  static constexpr const char* SHOOTING_SENSITIVITY = "shooting_sensitivity";
  static constexpr const char* INVERTED_SHOOTING = "inverted_shooting";
  static constexpr const char* MUSIC_VOLUME = "music_volume";
  static constexpr const char* FX_VOLUME = "fx_volume";
  // Shared by both sensitivities and both volumes. It has to stay within 0 to 1, as it is handed
  // out without a further check.
  static constexpr float DEFAULT_FRACTION = 0.5f;

  platform::Ref<platform::ui::Button> _bugReportButton;
  platform::Ref<platform::ui::Button> _openPrivacyPolicyButton;
  platform::Ref<platform::ui::Button> _openDiscordButton;
  platform::Ref<platform::ui::Button> _sendRatingMailButton;
  platform::Ref<platform::ui::Button> _restoreDefaultParametersButton;
  platform::Ref<SensitivitySettingsGauge> _drivingSensitivityGauge;
  platform::Ref<SensitivitySettingsGauge> _shootingSensitivityGauge;
  platform::Ref<platform::ui::Button> _invertedAimButton;
  platform::Ref<UiToggle> _invertedAimToggle;
  // The limits are what the two ends of a gauge stand for: an empty driving gauge means 0.5 and a
  // full one 1.5. Minimum and maximum have to differ, or a live value could not be turned back
  // into a fraction.
  float _minDrivingSensitivityValue = 0.5f;
  float _maxDrivingSensitivityValue = 1.5f;
  float _minShootingSensitivityValue = 1;
  float _maxShootingSensitivityValue = 5;
  // Measured as a gauge fraction, like the volumes: a touch at 0.05 or lower counts as silence.
  float _turnOffAudioOffset = 0.05f;
  platform::Ref<AudioSettingsGauge> _musicSettingsGauge;
  platform::Ref<AudioSettingsGauge> _fxSettingsGauge;

  // Absolute values; 0, 0 and false until the screen has woken.
  static float DrivingSensitivity() { return drivingSensitivity; }
  static float ShootingSensitivity() { return shootingSensitivity; }
  static bool InvertedShooting() { return invertedShooting; }

  void Awake() override;
  void OnDestroy() override;
  // Has to follow Awake, since it fills the sensitivity gauges and the toggle from the live values
  // loaded there. The parameter does not change what it does.
  void Init(bool lobbyMode) override;

 private:
  // OnDestroy does not reset these three, so the last values stay readable after the screen is
  // gone.
  static inline platform::DeviceStatic<float> drivingSensitivity{0.0f};
  static inline platform::DeviceStatic<float> shootingSensitivity{0.0f};
  static inline platform::DeviceStatic<bool> invertedShooting{false};

  static const char* GetSensitivitySettingsKey(PlayerRole role);
  // Takes the gauge's fraction, not a value from the sensitivity range.
  static void SaveSensitivityPercentage(PlayerRole role, float percentage);
  static float GetSavedSensitivityPercentage(PlayerRole role);
  static void SaveInvertedShooting(bool inverted);
  static bool GetSavedInvertedShooting();
  static void SaveMusicVolume(float volume);
  static void SaveFXVolume(float volume);
  static float GetSavedMusicVolume();
  static float GetSavedFXVolume();

  void OnBugReport();
  void OnPrivacyPolicy();
  void OnDiscord();
  void OnRatingMail();
  void OnInvertedAimPressed();
  void OnDrivingSensitivityChanged(float fraction);
  void OnShootingSensitivityChanged(float fraction);
  void OnInvertedAimChanged(bool inverted);
  void OnMusicVolumeChanged(float fraction);
  void OnFXVolumeChanged(float fraction);
};
