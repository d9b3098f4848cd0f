/*
 * Replaces the base's damage step, so contacts still arrive through the base's callbacks and
 * switches. Without a spawner no damage is dealt; without a factor table the type is still
 * registered.
 */
#include "combat/DamageOnObstacleCollision.h"

#include "combat/DamageInterfaces.h"
#include "combat/ExplosionSpawner.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

void DamageOnObstacleCollision::ExecuteDamage(platform::SceneObject& other) {
  const IDamageInflicter* inflicter = FindInterface<IDamageInflicter>(other);
  if (!inflicter) return;
  const DamageInfo info = inflicter->GetDamageInfo();
  // Leaving before the registration keeps an ignored contact from changing the spawner's last
  // type.
  if (info.type == DamageType::Unavoidable && bigObstacleProtectionAgainstPlayer) return;
  auto spawner = GetComponent<ExplosionSpawner>();
  if (!spawner) {
    platform::LogError("DamageOnObstacleCollision::ExecuteDamage : no ExplosionSpawner on " + GetSceneObject().Name());
    return;
  }
  spawner->RegisterLastInflictedDamageType(info.type);
  if (factors) ApplyDamage(factors->FactoredDamage(info));
}
