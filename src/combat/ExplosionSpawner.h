#pragma once

#include <string>

#include "combat/DamageType.h"
#include "platform/engine/Component.h"

// The explosion a unit shows when its scene wiring asks for it, chosen by the last damage it took.
class ExplosionSpawner : public platform::Component {
 public:
  // Editor: templates and scale.
  std::string defaultExplosion;
  std::string enemiesExplosion;  // after damage from enemies
  float explosionScale = 1;

  void RegisterLastInflictedDamageType(DamageType type) { _lastInflictedDamageType = type; }
  DamageType LastInflictedDamageType() const { return _lastInflictedDamageType; }
  // On this device only, at the spawner's position without rotation.
  void SpawnExplosion();

 private:
  DamageType _lastInflictedDamageType = DamageType::Unavoidable;
};
