#pragma once

#include "combat/DamageType.h"
#include "platform/engine/SceneObject.h"

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(int dmg) = 0;
};

class IHealable {
 public:
  virtual ~IHealable() = default;
  virtual void Heal(int amount) = 0;
};

class IDamageInflicter {
 public:
  virtual ~IDamageInflicter() = default;
  virtual DamageInfo GetDamageInfo() const = 0;
};

// The first component of the object that implements I, or null. Interfaces are not engine objects, so
// the pointer is only good while the object lives; callers do not keep it across frames.
template <class I>
I* FindInterface(const platform::SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (component->IsDestroyed()) continue;
    if (auto* typed = dynamic_cast<I*>(component.get())) return typed;
  }
  return nullptr;
}
