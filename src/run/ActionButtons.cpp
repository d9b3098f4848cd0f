/*
 * Drives the buttons' animator through parameter hashes that Awake computes and the other methods
 * use. Start and every status change share one reset, which also decides whether the shoot button
 * shows. Between resets, press and release toggle the pressed flag.
 */
#include "run/ActionButtons.h"

#include "online/PlayersManager.h"
#include "run/AnimationRate.h"

void ActionButtons::Awake() {
  using platform::render::Animator;
  _unusableAnimDuration = Animator::StringToHash(UNUSABLE_ANIM_DURATION);
  _pressedAnimDuration = Animator::StringToHash(PRESSED_ANIM_DURATION);
  _actionButtonPressed = Animator::StringToHash(ACTION_BUTTON_PRESSED);
  _actionButtonUnusable = Animator::StringToHash(ACTION_BUTTON_UNUSABLE);
}

void ActionButtons::Start() {
  // Comes before the animator check, so the shoot button is set even when there is no animator.
  OnPlayerStatusChanged();
  if (!buttonsAnimator) return;
  // The parameter is a speed, not a time: 0.5 seconds gives 2.
  buttonsAnimator->SetFloat(_pressedAnimDuration, AnimationRate(pressedAnimationTiming));
  buttonsAnimator->SetFloat(_unusableAnimDuration, AnimationRate(unusableAnimDuration));
}

void ActionButtons::OnPlayerStatusChanged() {
  StopAllRoutines();
  usable = true;
  if (buttonsAnimator) {
    buttonsAnimator->SetBool(_actionButtonPressed, false);
    buttonsAnimator->SetBool(_actionButtonUnusable, false);
  }
  if (shootButton) shootButton->SetActive(PlayersManager::Instance().IsLocalPlayerShooter());
}

void ActionButtons::PressedAnimation() {
  if (usable && buttonsAnimator) buttonsAnimator->SetBool(_actionButtonPressed, true);
}

void ActionButtons::ReleasedAnimation() {
  if (usable && buttonsAnimator) buttonsAnimator->SetBool(_actionButtonPressed, false);
}
