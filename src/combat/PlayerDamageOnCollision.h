#pragma once

#include "combat/DamageOnCollision.h"
#include "platform/engine/Event.h"

// The car's contacts: the factored damage goes to a listener, which decides; nothing is applied here.
class PlayerDamageOnCollision : public DamageOnCollision {
 public:
  platform::Event<int> OnDamageTakenEvent;

  void ExecuteDamage(platform::SceneObject& other) override;
};
