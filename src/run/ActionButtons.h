#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Animator.h"

// The action buttons' animator of the clock-synchronised run: the shoot button shows only for the shooter,
// and its press animation plays only while usable.
class ActionButtons : public platform::Component {
 public:
  static constexpr const char* UNUSABLE_ANIM_DURATION = "UnusableAnimDuration";
  static constexpr const char* PRESSED_ANIM_DURATION = "PressedAnimDuration";
  static constexpr const char* ACTION_BUTTON_PRESSED = "ActionButtonPressed";
  static constexpr const char* ACTION_BUTTON_UNUSABLE = "ActionButtonUnusable";

  platform::Ref<platform::SceneObject> shootButton;
  platform::Ref<platform::render::Animator> buttonsAnimator;
  // Seconds; 0 plays at the animator's own speed.
  float pressedAnimationTiming = 0;
  float unusableAnimDuration = 0;
  bool usable = false;

  // After every change of the local player's status: back to usable, nothing pressed.
  void OnPlayerStatusChanged();
  void PressedAnimation();
  void ReleasedAnimation();

  void Awake() override;
  void Start() override;

 private:
  int _unusableAnimDuration = 0;
  int _pressedAnimDuration = 0;
  int _actionButtonPressed = 0;
  int _actionButtonUnusable = 0;
};
