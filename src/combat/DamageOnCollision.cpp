/*
 * Three contact callbacks, each behind its own switch, lead to one virtual ExecuteDamage. That
 * step asks the other object for its damage, scales it by this object's factors and hands it to
 * the damageable found at wake. A subclass can replace the step and still finish through
 * ApplyDamage.
 */
#include "combat/DamageOnCollision.h"

#include "combat/DamageInterfaces.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

void DamageOnCollision::Awake() {
  for (const auto& component : GetSceneObject().Components()) {
    if (dynamic_cast<IDamageable*>(component.get())) {
      health = platform::Ref<platform::Component>(component);
      break;
    }
  }
  factors = GetComponent<DamageFactors>();
}

void DamageOnCollision::OnCollisionEnter(const platform::physics::Collision& contact) {
  if (!collision) return;
  if (auto other = contact.Object()) ExecuteDamage(*other);
}

void DamageOnCollision::OnTriggerEnter(platform::physics::Collider& other) {
  if (trigger) ExecuteDamage(other.GetSceneObject());
}

void DamageOnCollision::OnParticleCollision(platform::SceneObject& other) {
  if (particle) ExecuteDamage(other);
}

void DamageOnCollision::ExecuteDamage(platform::SceneObject& other) {
  const IDamageInflicter* inflicter = FindInterface<IDamageInflicter>(other);
  if (!inflicter || !factors) return;
  ApplyDamage(factors->FactoredDamage(inflicter->GetDamageInfo()));
}

void DamageOnCollision::ApplyDamage(int damage) {
  // The reference is empty both when no damageable was found at wake and when it has been
  // destroyed since.
  auto* damageable = health ? dynamic_cast<IDamageable*>(health.Get()) : nullptr;
  if (!damageable) {
    platform::LogError("DamageOnCollision::ExecuteDamage : no damageable on " + GetSceneObject().Name());
    return;
  }
  damageable->TakeDamage(damage);
}
