#pragma once

// The values the editor holds for the run's HUD (data/hud.json): its animation durations, in seconds.
struct HudConfig {
  float coinsAnimationSpeed = 0.6f;  // how long the coin count pops at each change
  float shootPressedAnimationTiming = 0.1f;
  float shootUnusableAnimDuration = 0.3f;
  float switchTransitionSeconds = 0.4f;  // each of the switch button's one-off states

  template <class V>
  void Members(V& visit) {
    visit("coinsAnimationSpeed", coinsAnimationSpeed);
    visit("shootPressedAnimationTiming", shootPressedAnimationTiming);
    visit("shootUnusableAnimDuration", shootUnusableAnimDuration);
    visit("switchTransitionSeconds", switchTransitionSeconds);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};
