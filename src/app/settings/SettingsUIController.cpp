/*
 * Carries settings between the stored preferences, the live values and the widgets. Awake loads
 * the live values and subscribes to the widgets; Init then hands them their starting values; a
 * change event comes back to a handler that stores the new value and applies it. Sensitivities are
 * stored as fractions from 0 to 1 but held live in their configured range, so Normalize and
 * Denormalize stand between the two. Volumes have no live copy here, and Init reads them from the
 * preferences each time.
 */
#include "app/settings/SettingsUIController.h"

#include <limits>

#include "app/analytics/QyrAnalytics.h"
#include "app/audio/AudioManager.h"
#include "app/common/Utils.h"
#include "app/settings/SettingsUtilities.h"
#include "platform/prefs/Prefs.h"

namespace {

// A stored gauge fraction, or the default when absent; a value outside the gauge is not the player's.
float StoredFraction(const char* key) {
  // The lowest float marks a missing key. It lies below 0, so the single range test below catches
  // absent and out-of-range values alike.
  constexpr float ABSENT = std::numeric_limits<float>::lowest();
  const float fraction = platform::Prefs::Current().GetFloat(key, ABSENT);
  // Both ends are valid, so a stored 0 stays a muted volume, while 1.2 becomes 0.5. NaN fails both
  // comparisons and also gives the default.
  return fraction >= 0 && fraction <= 1 ? fraction : SettingsUIController::DEFAULT_FRACTION;
}

}  // namespace

void SettingsUIController::Awake() {
  // Loading here rather than in Init makes the static getters usable as soon as the object wakes,
  // even if the screen is never initialised.
  drivingSensitivity = Utils::Denormalize(GetSavedSensitivityPercentage(PlayerRole::Driving),
                                          _minDrivingSensitivityValue, _maxDrivingSensitivityValue);
  shootingSensitivity = Utils::Denormalize(GetSavedSensitivityPercentage(PlayerRole::Shooting),
                                           _minShootingSensitivityValue, _maxShootingSensitivityValue);
  invertedShooting = GetSavedInvertedShooting();

  if (_bugReportButton) _bugReportButton->onClick.AddListener(this, &SettingsUIController::OnBugReport);
  if (_openPrivacyPolicyButton)
    _openPrivacyPolicyButton->onClick.AddListener(this, &SettingsUIController::OnPrivacyPolicy);
  if (_openDiscordButton) _openDiscordButton->onClick.AddListener(this, &SettingsUIController::OnDiscord);
  if (_sendRatingMailButton) _sendRatingMailButton->onClick.AddListener(this, &SettingsUIController::OnRatingMail);
  if (_invertedAimButton) _invertedAimButton->onClick.AddListener(this, &SettingsUIController::OnInvertedAimPressed);
  // These subscriptions have to exist before Init runs, because the gauges report their starting
  // values from inside their own Init.
  if (_drivingSensitivityGauge)
    _drivingSensitivityGauge->OnSensitivityValueChanged.Subscribe(this,
                                                                  &SettingsUIController::OnDrivingSensitivityChanged);
  if (_shootingSensitivityGauge)
    _shootingSensitivityGauge->OnSensitivityValueChanged.Subscribe(this,
                                                                   &SettingsUIController::OnShootingSensitivityChanged);
  if (_invertedAimToggle)
    _invertedAimToggle->OnValueChangedEvent.Subscribe(this, &SettingsUIController::OnInvertedAimChanged);
  if (_musicSettingsGauge)
    _musicSettingsGauge->OnAudioChangedEvent.Subscribe(this, &SettingsUIController::OnMusicVolumeChanged);
  if (_fxSettingsGauge) _fxSettingsGauge->OnAudioChangedEvent.Subscribe(this, &SettingsUIController::OnFXVolumeChanged);
}

void SettingsUIController::OnDestroy() {
  // Every Subscribe in Awake has its Unsubscribe here. A new one has to be added in both places,
  // or the event could still call a destroyed screen.
  if (_drivingSensitivityGauge)
    _drivingSensitivityGauge->OnSensitivityValueChanged.Unsubscribe(this,
                                                                    &SettingsUIController::OnDrivingSensitivityChanged);
  if (_shootingSensitivityGauge)
    _shootingSensitivityGauge->OnSensitivityValueChanged.Unsubscribe(
        this, &SettingsUIController::OnShootingSensitivityChanged);
  if (_invertedAimToggle)
    _invertedAimToggle->OnValueChangedEvent.Unsubscribe(this, &SettingsUIController::OnInvertedAimChanged);
  if (_musicSettingsGauge)
    _musicSettingsGauge->OnAudioChangedEvent.Unsubscribe(this, &SettingsUIController::OnMusicVolumeChanged);
  if (_fxSettingsGauge)
    _fxSettingsGauge->OnAudioChangedEvent.Unsubscribe(this, &SettingsUIController::OnFXVolumeChanged);
}

void SettingsUIController::Init(bool /*lobbyMode*/) {
  // The gauge fires its change event during Init, so the handler stores and applies the value
  // again within this call. A key that was absent is thereby written with the default.
  if (_drivingSensitivityGauge)
    _drivingSensitivityGauge->Init(
        Utils::Normalize(drivingSensitivity, _minDrivingSensitivityValue, _maxDrivingSensitivityValue));
  if (_shootingSensitivityGauge)
    _shootingSensitivityGauge->Init(
        Utils::Normalize(shootingSensitivity, _minShootingSensitivityValue, _maxShootingSensitivityValue));
  if (_invertedAimToggle) _invertedAimToggle->Init(invertedShooting);
  // The starting volume is reported too, so initialising the screen also sends the stored volumes
  // to the audio front end.
  if (_musicSettingsGauge) _musicSettingsGauge->Init(GetSavedMusicVolume(), _turnOffAudioOffset);
  if (_fxSettingsGauge) _fxSettingsGauge->Init(GetSavedFXVolume(), _turnOffAudioOffset);
}

const char* SettingsUIController::GetSensitivitySettingsKey(PlayerRole role) {
  // Any role other than Driving shares the shooting key.
  return role == PlayerRole::Driving ? DRIVING_SENSITIVITY : SHOOTING_SENSITIVITY;
}

void SettingsUIController::SaveSensitivityPercentage(PlayerRole role, float percentage) {
  platform::Prefs::Current().SetFloat(GetSensitivitySettingsKey(role), percentage);
}

float SettingsUIController::GetSavedSensitivityPercentage(PlayerRole role) {
  return StoredFraction(GetSensitivitySettingsKey(role));
}

void SettingsUIController::SaveInvertedShooting(bool inverted) {
  platform::Prefs::Current().SetInt(INVERTED_SHOOTING, inverted ? 1 : 0);
}

bool SettingsUIController::GetSavedInvertedShooting() {
  // Only exactly 1 counts as inverted; a missing key reads as 0, meaning not inverted.
  return platform::Prefs::Current().GetInt(INVERTED_SHOOTING, 0) == 1;
}

void SettingsUIController::SaveMusicVolume(float volume) {
  platform::Prefs::Current().SetFloat(MUSIC_VOLUME, volume);
}

void SettingsUIController::SaveFXVolume(float volume) {
  platform::Prefs::Current().SetFloat(FX_VOLUME, volume);
}

float SettingsUIController::GetSavedMusicVolume() {
  return StoredFraction(MUSIC_VOLUME);
}

float SettingsUIController::GetSavedFXVolume() {
  return StoredFraction(FX_VOLUME);
}

void SettingsUIController::OnBugReport() {
  // In all four link handlers the analytics event goes out before the action, so it does not
  // depend on how that call ends.
  QyrAnalytics::SettingEvent("Bug");
  SettingsUtilities::SendBugMail();
}

void SettingsUIController::OnPrivacyPolicy() {
  QyrAnalytics::SettingEvent("PrivacyPolicy");
  SettingsUtilities::OpenPrivacyPolicy();
}

void SettingsUIController::OnDiscord() {
  QyrAnalytics::SettingEvent("Discord");
  SettingsUtilities::OpenDiscord();
}

void SettingsUIController::OnRatingMail() {
  QyrAnalytics::SettingEvent("Rate");
  SettingsUtilities::SendRatingMail();
}

void SettingsUIController::OnInvertedAimPressed() {
  if (!_invertedAimToggle) return;
  // The status is read before the swap, so the event carries the state the player is leaving.
  QyrAnalytics::SettingEvent("ReverseAim", "InvertedAimToggle", _invertedAimToggle->Status());
  // Nothing is stored here; that is left to OnInvertedAimChanged, which listens to the toggle's
  // change event.
  _invertedAimToggle->SwapValue();
}

void SettingsUIController::OnDrivingSensitivityChanged(float fraction) {
  // The fraction is stored, not the ranged value, so changing the configured limits later rescales
  // a player's saved setting instead of putting it out of range.
  SaveSensitivityPercentage(PlayerRole::Driving, fraction);
  drivingSensitivity = Utils::Denormalize(fraction, _minDrivingSensitivityValue, _maxDrivingSensitivityValue);
}

void SettingsUIController::OnShootingSensitivityChanged(float fraction) {
  SaveSensitivityPercentage(PlayerRole::Shooting, fraction);
  shootingSensitivity = Utils::Denormalize(fraction, _minShootingSensitivityValue, _maxShootingSensitivityValue);
}

void SettingsUIController::OnInvertedAimChanged(bool inverted) {
  SaveInvertedShooting(inverted);
  invertedShooting = inverted;
}

void SettingsUIController::OnMusicVolumeChanged(float fraction) {
  // The volume is stored first and regardless of the audio front end, so a change made while there
  // is none is kept for the next Init.
  SaveMusicVolume(fraction);
  if (auto audio = AudioManager::Instance()) audio->SetMusicVolume(fraction);
}

void SettingsUIController::OnFXVolumeChanged(float fraction) {
  // Effects take the same route under their own key, so music and effects can be muted separately.
  SaveFXVolume(fraction);
  if (auto audio = AudioManager::Instance()) audio->SetSoundsVolume(fraction);
}
