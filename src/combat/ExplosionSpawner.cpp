/*
 * Instantiates the template that matches the last registered damage type; types other than Enemies
 * use the default one.
 */
#include "combat/ExplosionSpawner.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"

void ExplosionSpawner::SpawnExplosion() {
  const std::string& name = _lastInflictedDamageType == DamageType::Enemies ? enemiesExplosion : defaultExplosion;
  platform::InstantiateOptions options;
  options.position = GetTransform().Position();
  options.rotation = platform::Quaternion::Identity();
  auto explosion = platform::Instantiate(name, options);
  if (!explosion) return;
  // Replaces the scale the template came with, rather than multiplying it.
  explosion->GetTransform().SetLocalScale(platform::Vector3{1, 1, 1} * explosionScale);
}
