/*
 * Declares the component that passes the shoot button's timings and pressed state to an animator,
 * whose parameters must carry exactly the names below.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"

// The shoot button's press animation, through its animator's parameters.
class ShootButtonAnimationManager : public platform::Component {
 public:
  static constexpr const char* UNUSABLE_ANIM_DURATION = "UnusableAnimDuration";
  static constexpr const char* PRESSED_ANIM_DURATION = "PressedAnimDuration";
  static constexpr const char* ACTION_BUTTON_PRESSED = "ActionButtonPressed";

  platform::Ref<platform::render::Animator> buttonsAnimator;
  // Seconds; 0 plays at the animator's own speed.
  float pressedAnimationTiming = 0;
  // In seconds as well, and turned into a rate in the same way.
  float unusableAnimDuration = 0;

  void PressedAnimation();
  void ReleasedAnimation();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Parameter hashes, 0 until Awake fills them in.
  int _unusableAnimDuration = 0;
  int _pressedAnimDuration = 0;
  int _actionButtonPressed = 0;
};
