#pragma once

#include "combat/DamageFactors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

// Turns the contacts of the kinds switched on into hit points on its own object's damageable, through its
// own factor table.
class DamageOnCollision : public platform::Component {
 public:
  // Editor: which contacts count.
  bool particle = false;
  bool collision = false;
  bool trigger = false;

  void Awake() override;
  void OnCollisionEnter(const platform::physics::Collision& contact) override;
  void OnTriggerEnter(platform::physics::Collider& other) override;
  void OnParticleCollision(platform::SceneObject& other) override;
  // Nothing when the other object deals no damage.
  virtual void ExecuteDamage(platform::SceneObject& other);

 protected:
  // The damageable is found again at each hit: the interface is not an engine object to hold.
  platform::Ref<platform::Component> health;
  platform::Ref<DamageFactors> factors;
  void ApplyDamage(int damage);
};
