/*
 * Shows the state of the role switch on one button. Most SetTo methods pair a pressability with an
 * animator state, and PlayAnim skips a state already playing. The highlight sound starts in
 * SetToDriverSwitchHighlight and is stopped by SetToSwitching, SetToSwitchRequestFailed or
 * OnDisable. The tutorial lock overrides the states that would allow a press, until it is lifted
 * or ResetButton clears it.
 */
#include "run/SwitchButton.h"

#include "app/audio/AudioManager.h"
#include "app/audio/SFXInGameEvents.h"
#include "app/ui/SpriteCharacterPicker.h"
#include "platform/render/Shader.h"

void SwitchButton::Awake() {
  _greyscale = platform::render::Shader::PropertyToID(GREYSCALE);
  _button = GetComponent<platform::ui::Button>();
  if (_button) _button->onClick.AddListener([this] { OnButtonClickedEvent.Invoke(); });
}

void SwitchButton::OnDisable() {
  StopHighlightSoundLoop();
}

void SwitchButton::ResetButton(bool isLocalPlayerDriver) {
  // Cleared before SetToIdle, which reads it to decide whether the shooter may press.
  _tutorialLocked = false;
  for (const auto& head : playerHeads)
    if (head) head->SetSprite();
  SetToIdle(isLocalPlayerDriver);
}

void SwitchButton::SetToIdle(bool isLocalPlayerDriver) {
  if (isLocalPlayerDriver) {
    UpdateSprite(true);
    SetButtonEnabled(false);
    PlayAnim(DriverIdle);
  } else {
    UpdateSprite(false);
    SetButtonEnabled(!_tutorialLocked);
    PlayAnim(ShooterIdle);
  }
}

void SwitchButton::SetToRequest(bool isLocalPlayerDriver) {
  if (!isLocalPlayerDriver) {
    SetToSwitchRequestHighlightTransition();
    return;
  }
  // The driver's idle look greyed the elements, so their colour has to come back for the request.
  UpdateSprite(false);
  SetToDriverSwitchHighlight();
}

void SwitchButton::SetToDriverSwitchHighlight() {
  SetButtonEnabled(!_tutorialLocked);
  // Without this check a repeated request would overwrite the handle of the loop still playing,
  // and nothing here could stop that loop afterwards.
  if (!_highlightSoundLoopPlaying) {
    auto audio = AudioManager::Instance();
    auto sounds = SFXInGameEvents::instance();
    if (audio && sounds) _highlightSoundLoop = audio->PlayLoop(sounds->switchHighlight);
    _highlightSoundLoopPlaying = true;
  }
  PlayAnim(DriverSwitchHighlight);
}

void SwitchButton::SetToSwitchRequestHighlightTransition() {
  SetButtonEnabled(!_tutorialLocked);
  PlayAnim(SwitchRequestHighlightTransition);
}

void SwitchButton::SetToSwitchRequestWithoutHighlight() {
  SetButtonEnabled(!_tutorialLocked);
  PlayAnim(SwitchRequestWithoutHighlight);
}

void SwitchButton::SetToSwitching() {
  SetButtonEnabled(false);
  PlayAnim(BothSwitchAccepted);
  StopHighlightSoundLoop();
}

void SwitchButton::SetToSwitchRequestFailed() {
  SetButtonEnabled(false);
  PlayAnim(SwitchRequestFailed);
  StopHighlightSoundLoop();
}

void SwitchButton::SetToHintingToSwitchTransition() {
  // Set before the early return, so that a request look that is kept still follows the tutorial
  // lock.
  SetButtonEnabled(!_tutorialLocked);
  if (IsPlaying(SwitchHighlightIdle) || IsPlaying(SwitchRequestHighlightTransition) ||
      IsPlaying(SwitchRequestWaitingIdle))
    return;
  PlayAnim(HintingToSwitchTransition);
}

void SwitchButton::SetTutoLock(bool locked) {
  _tutorialLocked = locked;
  SetButtonEnabled(!locked);
}

void SwitchButton::PlayAnim(const std::string& name) {
  if (!_buttonAnimator || IsPlaying(name)) return;
  _buttonAnimator->Play(name, _buttonAnimator->GetLayerIndex(_animatorLayerName));
}

bool SwitchButton::IsPlaying(const std::string& name) const {
  // Without an animator no state counts as playing.
  return _buttonAnimator &&
         _buttonAnimator->CurrentStateName(_buttonAnimator->GetLayerIndex(_animatorLayerName)) == name;
}

void SwitchButton::UpdateSprite(bool toGreyed) {
  if (switchButtonElementsMaterial) switchButtonElementsMaterial->SetInt(_greyscale, toGreyed ? 1 : 0);
}

void SwitchButton::SetButtonEnabled(bool enabled) {
  if (_button) _button->SetInteractable(enabled);
}

void SwitchButton::StopHighlightSoundLoop() {
  if (auto audio = AudioManager::Instance()) audio->StopLoop(_highlightSoundLoop);
  // Handle and flag are cleared together, even without an audio manager, so that the next request
  // can start a new loop.
  _highlightSoundLoop = {};
  _highlightSoundLoopPlaying = false;
}
