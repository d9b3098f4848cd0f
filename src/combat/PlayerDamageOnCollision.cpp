/*
 * Works out the factored damage of whatever was touched and raises it as an event, a result of 0
 * included.
 */
#include "combat/PlayerDamageOnCollision.h"

#include "combat/DamageInterfaces.h"

void PlayerDamageOnCollision::ExecuteDamage(platform::SceneObject& other) {
  const IDamageInflicter* inflicter = FindInterface<IDamageInflicter>(other);
  if (!inflicter || !factors) return;
  OnDamageTakenEvent.Invoke(factors->FactoredDamage(inflicter->GetDamageInfo()));
}
