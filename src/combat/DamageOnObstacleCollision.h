#pragma once

#include "combat/DamageOnCollision.h"

// An obstacle's contacts: the explosion spawner learns the damage type before the hit points go.
class DamageOnObstacleCollision : public DamageOnCollision {
 public:
  bool bigObstacleProtectionAgainstPlayer = false;  // editor: unavoidable contacts leave it whole

  void ExecuteDamage(platform::SceneObject& other) override;
};
