#pragma once

#include <cstdint>
#include <vector>

#include "combat/DamageInterfaces.h"
#include "combat/EventAction.h"
#include "combat/HealthModel.h"
#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"

// Hit points of a unit of the clock-synchronised run, kept in its replicated model. The device that
// applies a hit writes the model; every device then runs the threshold actions and, at 0, the death event
// once for each change.
class Health : public platform::room::ReplicatedComponent<HealthModel>, public IDamageable, public IHealable {
 public:
  // Editor: the starting hit points; afterwards the local copy of the replicated value.
  int health = 0;
  int maxHealth = 0;
  std::vector<IntEventAction> events;
  platform::Event<> OnDeathEvent;

  void TakeDamage(int dmg) override;
  // Up to maxHealth.
  void Heal(int amount) override;
  // Nothing on a unit already at 0.
  void Kill();
  // The replicated value; 0 without a model.
  int GetHealth() const;
  int currentHealth() const { return health; }

 protected:
  void OnModelReplaced(HealthModel* previous, HealthModel* current) override;
  virtual void CurrentHealthDidChange(HealthModel& model, std::int32_t newHealth);

 private:
  HealthModel* WritableModel(const char* operation);
};
