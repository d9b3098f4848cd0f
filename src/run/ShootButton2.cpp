/*
 * Turns pointer presses and releases into the state event, then the animation if a manager is set;
 * OnButtonPressed itself does not check the enabled flag, only the pointer handler does.
 */
#include "run/ShootButton2.h"

#include "run/ShootButtonAnimationManager.h"

void ShootButton2::OnPointerDown(platform::ui::PointerEventData&) {
  if (_isEnabled) OnButtonPressed();
}

void ShootButton2::OnPointerUp(platform::ui::PointerEventData&) {
  OnButtonReleased();
}

void ShootButton2::OnButtonPressed() {
  OnButtonStateChangedEvent.Invoke(true);
  if (shootButtonAnimationManager) shootButtonAnimationManager->PressedAnimation();
}

void ShootButton2::OnButtonReleased() {
  OnButtonStateChangedEvent.Invoke(false);
  if (shootButtonAnimationManager) shootButtonAnimationManager->ReleasedAnimation();
}
