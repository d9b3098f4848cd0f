#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"

// The HUD's coin count, which pops for a while at every change.
class Coins : public platform::Component {
 public:
  static constexpr const char* SHOW = "Show";
  static constexpr const char* DURATION = "Duration";

  // Seconds of scaled time the pick-up animation shows.
  float _animationSpeed = 0;
  platform::Ref<platform::render::Animator> _animator;
  platform::Ref<platform::ui::Text> _coinsText;

  void OnCoinPickedUp(int newValue);

  void Awake() override;
  void Start() override;

 private:
  platform::Routine ShowPickUp();

  platform::RoutineHandle _pickUp;
  int _show = 0;
  int _duration = 0;
};
