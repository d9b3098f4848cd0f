#pragma once

#include <string>

#include "combat/NetworkSmoothingMovementConfig.h"

// The values the editor holds for the shared car's templates (data/car.json): driving, health, contact
// tags and the easing of the other device's copy.
struct CarConfig {
  float _roadWidthClamp = 12;
  float _xSpeed = 60;     // units per second at full input
  float _carMaxTilt = 8;  // degrees of roll at input 1
  int _maxHealth = 3;
  float _damageCooldownDuration = 1.5f;  // seconds
  float _regenDuration = 6;              // seconds
  std::string _obstacleFilterTag = "Obstacle";
  std::string _bossLaserFilterTag = "BossLaser";
  NetworkSmoothingMovementConfig _networkSmoothingMovementConfig{0.8f, 8};

  template <class V>
  void Members(V& visit) {
    visit("_roadWidthClamp", _roadWidthClamp);
    visit("_xSpeed", _xSpeed);
    visit("_carMaxTilt", _carMaxTilt);
    visit("_maxHealth", _maxHealth);
    visit("_damageCooldownDuration", _damageCooldownDuration);
    visit("_regenDuration", _regenDuration);
    visit("_obstacleFilterTag", _obstacleFilterTag);
    visit("_bossLaserFilterTag", _bossLaserFilterTag);
    visit("_networkSmoothingMovementConfig", _networkSmoothingMovementConfig);
  }
  // Throws std::invalid_argument naming the bad value.
  void Validate() const;
};
