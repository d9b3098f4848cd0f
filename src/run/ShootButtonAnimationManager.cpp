/*
 * Drives the button's animator through hashed parameter names. Awake must compute the hashes
 * before OnEnable writes the two rates with them, and presses and releases then switch a single
 * bool.
 */
#include "run/ShootButtonAnimationManager.h"

#include "run/AnimationRate.h"

void ShootButtonAnimationManager::Awake() {
  using platform::render::Animator;
  _unusableAnimDuration = Animator::StringToHash(UNUSABLE_ANIM_DURATION);
  _pressedAnimDuration = Animator::StringToHash(PRESSED_ANIM_DURATION);
  _actionButtonPressed = Animator::StringToHash(ACTION_BUTTON_PRESSED);
}

void ShootButtonAnimationManager::OnEnable() {
  if (!buttonsAnimator) return;
  buttonsAnimator->SetFloat(_pressedAnimDuration, AnimationRate(pressedAnimationTiming));
  buttonsAnimator->SetFloat(_unusableAnimDuration, AnimationRate(unusableAnimDuration));
  buttonsAnimator->keepAnimatorStateOnDisable = true;
}

void ShootButtonAnimationManager::OnDisable() {
  // The animator keeps its state while disabled, so a button disabled during a press would
  // otherwise come back still pressed.
  ReleasedAnimation();
}

void ShootButtonAnimationManager::PressedAnimation() {
  if (buttonsAnimator) buttonsAnimator->SetBool(_actionButtonPressed, true);
}

void ShootButtonAnimationManager::ReleasedAnimation() {
  if (buttonsAnimator) buttonsAnimator->SetBool(_actionButtonPressed, false);
}
