/*
 * Damage and healing write only the replicated model; the local copy, the threshold actions and
 * the death event follow from the model's change notification. Calls that change health therefore
 * need a model, and without one they log an error and do nothing.
 */
#include "combat/Health.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "combat/EventActionHelper.h"
#include "online/QyrRealtime.h"
#include "platform/engine/Logger.h"

void Health::OnModelReplaced(HealthModel* previous, HealthModel* current) {
  // Detaches from the old model so that its later changes no longer reach this unit.
  if (previous) previous->currentHealthDidChange.Unsubscribe(this, &Health::CurrentHealthDidChange);
  if (!current) return;
  // The starting hit points are no change: they run no threshold action.
  if (IsFreshModel()) {
    current->currentHealth = health;
    current->lastDmgTakenAt = 0.0;
  }
  // A model that already holds a value overrides the editor's hit points.
  health = current->currentHealth.Get();
  current->currentHealthDidChange.Subscribe(this, &Health::CurrentHealthDidChange);
}

HealthModel* Health::WritableModel(const char* operation) {
  HealthModel* model = Model();
  if (!model) platform::LogError(std::string("Health::") + operation + " : realtime model is null");
  return model;
}

void Health::TakeDamage(int dmg) {
  HealthModel* model = WritableModel("TakeDamage");
  if (!model) return;
  const platform::Ref<QyrRealtime> room = QyrRealtime::Instance();
  model->lastDmgTakenAt = room ? room->GetCurrentRoomTime() : 0.0;
  // Stops at 0: 30 hit points less 50 damage leave 0, not -20.
  model->currentHealth = std::max(health - dmg, 0);
}

void Health::Heal(int amount) {
  HealthModel* model = WritableModel("Heal");
  if (!model) return;
  model->currentHealth = std::min(health + amount, maxHealth);
}

void Health::Kill() {
  if (health > 0) TakeDamage(health);
}

int Health::GetHealth() const {
  const HealthModel* model = Model();
  return model ? model->currentHealth.Get() : 0;
}

void Health::CurrentHealthDidChange(HealthModel& model, std::int32_t newHealth) {
  // Updated before the actions run, so an action that reads the local copy sees the new value.
  health = model.currentHealth.Get();
  // A bad threshold row ends the actions, not the death.
  try {
    EventActionHelper::ManageIntActions(events, newHealth);
  } catch (const std::out_of_range& error) {
    platform::LogError(std::string("Health::CurrentHealthDidChange : ") + error.what());
  }
  // Read from the model again instead of using newHealth, because an action may have changed the
  // hit points.
  if (model.currentHealth.Get() <= 0) OnDeathEvent.Invoke();
}
