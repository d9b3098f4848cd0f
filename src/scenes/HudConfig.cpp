/*
 * Rejects HUD durations that are negative or not finite, naming the first bad field in the order
 * of the checks.
 */
#include "scenes/HudConfig.h"

#include <cmath>
#include <stdexcept>
#include <string>

void HudConfig::Validate() const {
  const auto check = [](const char* name, float seconds) {
    // NaN and infinity throw this message too, while 0 passes.
    if (!(std::isfinite(seconds) && seconds >= 0))
      throw std::invalid_argument(std::string(name) + " must not be negative");
  };
  check("coinsAnimationSpeed", coinsAnimationSpeed);
  check("shootPressedAnimationTiming", shootPressedAnimationTiming);
  check("shootUnusableAnimDuration", shootUnusableAnimDuration);
  check("switchTransitionSeconds", switchTransitionSeconds);
}
