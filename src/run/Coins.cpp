/*
 * Writes the new coin count and restarts the pop, a routine that holds the animator's show flag
 * for the animation's duration.
 */
#include "run/Coins.h"

#include "app/common/StringExtensionMethods.h"
#include "run/AnimationRate.h"

void Coins::Awake() {
  _show = platform::render::Animator::StringToHash(SHOW);
  _duration = platform::render::Animator::StringToHash(DURATION);
}

void Coins::Start() {
  if (_animator) _animator->SetFloat(_duration, AnimationRate(_animationSpeed));
}

void Coins::OnCoinPickedUp(int newValue) {
  if (_coinsText) _coinsText->SetText(StringExtensionMethods::FormatWithSpaceSeparators(newValue));
  // Without this, an earlier pick-up's wait would run out during the new pop and cut it short.
  StopRoutine(_pickUp);
  // Hidden, there is nothing to pop; the count is still kept.
  if (GetSceneObject().ActiveInHierarchy()) _pickUp = StartRoutine(ShowPickUp());
}

platform::Routine Coins::ShowPickUp() {
  if (_animator) _animator->SetBool(_show, true);
  co_await platform::WaitForSeconds{_animationSpeed};
  if (_animator) _animator->SetBool(_show, false);
}
