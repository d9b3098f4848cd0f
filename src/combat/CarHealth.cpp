/*
 * TakeDamage lowers the replicated health and starts two timers, which Update advances on the
 * driver's device. Each health write returns as CurrentHealthDidChange, which passes it on to the
 * listeners. The timers live in the model too, so after a role switch the new driver's device
 * continues them where they stood.
 */
#include "combat/CarHealth.h"

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

void CarHealth::OnModelReplaced(HealthModel* previous, HealthModel* current) {
  if (previous) previous->currentHealthDidChange.Unsubscribe(this, &CarHealth::CurrentHealthDidChange);
  if (current) current->currentHealthDidChange.Subscribe(this, &CarHealth::CurrentHealthDidChange);
}

void CarHealth::Start() {
  HealthModel* model = Model();
  // The healthSet flag lets the record be filled once; a later start on the same record keeps the
  // damage already taken.
  if (!model || model->healthSet.Get() || !PlayersManager::Instance().IsLocalPlayerDriver()) return;
  model->currentHealth = _maxHealth;
  model->healthSet = true;
}

bool CarHealth::IsDead() const {
  const HealthModel* model = Model();
  // Without healthSet, a record not yet filled could pass for a dead car.
  return model && model->healthSet.Get() && model->currentHealth.Get() <= 0;
}

void CarHealth::TakeDamage(int amount) {
  HealthModel* model = Model();
  if (!model) {
    platform::LogError("CarHealth::TakeDamage : realtime model is null");
    return;
  }
  if (amount <= 0 || model->damageCooldownIsRunning.Get()) return;
  // The health write runs the feedback at once, before the timers below are written.
  model->currentHealth = model->currentHealth.Get() - amount;
  model->damageCooldownIsRunning = true;
  model->damageCurrentCooldown = 0.0f;
  // A counted hit restarts the regeneration. With the defaults, hits at 0 and 2 seconds take
  // health from 3 to 1, and it returns to 3 at 8 seconds, not at 6.
  model->regenIsRunning = true;
  model->regenCurrentTime = 0.0f;
}

void CarHealth::Update() {
  HealthModel* model = Model();
  if (_paused || !model || !PlayersManager::Instance().IsLocalPlayerDriver()) return;
  const float dt = platform::CurrentTime().DeltaTime();
  if (model->damageCooldownIsRunning.Get()) {
    model->damageCurrentCooldown = model->damageCurrentCooldown.Get() + dt;
    if (model->damageCurrentCooldown.Get() >= _damageCooldownDuration) model->damageCooldownIsRunning = false;
  }
  if (model->regenIsRunning.Get()) {
    model->regenCurrentTime = model->regenCurrentTime.Get() + dt;
    if (model->regenCurrentTime.Get() >= _regenDuration) {
      model->regenIsRunning = false;
      model->currentHealth = _maxHealth;
    }
  }
}

void CarHealth::CurrentHealthDidChange(HealthModel&, std::int32_t value) {
  OnHealthValueChangedEvent.Invoke(value >= _maxHealth, value <= 0);
}
