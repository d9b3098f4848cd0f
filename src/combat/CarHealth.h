#pragma once

#include "combat/HealthModel.h"
#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"

// The shared car's hit points: after a counted hit further damage is ignored for the cooldown, and health
// comes back to full, in one step, once the regeneration time has passed without a counted hit. Only the
// driver's device writes; both react to every change of the health value.
class CarHealth : public platform::room::ReplicatedComponent<HealthModel> {
 public:
  // Editor values.
  int _maxHealth = 3;
  float _damageCooldownDuration = 1.5f;  // seconds; also the damage blink's length
  float _regenDuration = 6;              // seconds

  // (isFull, isDead), on each device for every change of the health value.
  platform::Event<bool, bool> OnHealthValueChangedEvent;

  // On the driver's device; nothing for an amount of 0 or less or while the cooldown runs.
  void TakeDamage(int amount);
  float DamageCooldownDuration() const { return _damageCooldownDuration; }
  void Pause(bool paused) { _paused = paused; }
  bool Paused() const { return _paused; }
  // The replicated health has reached 0 (on a car whose health was ever set).
  bool IsDead() const;

  void Start() override;
  void Update() override;

 protected:
  void OnModelReplaced(HealthModel* previous, HealthModel* current) override;

 private:
  void CurrentHealthDidChange(HealthModel& model, std::int32_t value);

  bool _paused = true;
};
