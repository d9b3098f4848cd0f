/*
 * Checks the car's tuning in order and throws std::invalid_argument at the first bad value.
 */
#include "scenes/CarConfig.h"

#include <stdexcept>

void CarConfig::Validate() const {
  // Written as !(x >= 0) so that NaN, for which the comparison is false, is refused too; x < 0
  // would let it pass.
  if (!(_roadWidthClamp >= 0)) throw std::invalid_argument("_roadWidthClamp must not be negative");
  if (!(_xSpeed >= 0)) throw std::invalid_argument("_xSpeed must not be negative");
  if (_maxHealth < 1) throw std::invalid_argument("_maxHealth must be at least 1");
  if (!(_damageCooldownDuration >= 0)) throw std::invalid_argument("_damageCooldownDuration must not be negative");
  // Zero is refused here, unlike for the cooldown above.
  if (!(_regenDuration > 0)) throw std::invalid_argument("_regenDuration must be positive");
  if (_obstacleFilterTag.empty() || _bossLaserFilterTag.empty())
    throw std::invalid_argument("_obstacleFilterTag and _bossLaserFilterTag must not be empty");
  if (!(_networkSmoothingMovementConfig.smoothing() >= 0 && _networkSmoothingMovementConfig.lerpSpeed() >= 0))
    throw std::invalid_argument("_networkSmoothingMovementConfig's values must not be negative");
}
