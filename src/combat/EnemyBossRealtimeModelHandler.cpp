/*
 * Stands between EnemyBoss and its replicated model: the boss reads and writes its phase data
 * through these accessors. Each of them gets the model from Checked, so a call without a bound
 * model ends in a logged error instead of a null dereference. The laser state travels differently:
 * it is set here, and its changes come out through an event that the boss subscribes to in Awake.
 */
#include "combat/EnemyBossRealtimeModelHandler.h"

#include <string>

#include "platform/engine/Logger.h"

// The caller passes its own name for the log and must still test the result, which is null after
// an error.
EnemyBossRealtimeModel* EnemyBossRealtimeModelHandler::Checked(const char* accessor) const {
  if (!Model())
    platform::LogError(std::string("EnemyBossRealtimeModelHandler::") + accessor + " : realtime model is null");
  return Model();
}

// The subscription moves with the model, so a replaced one can no longer raise the boss's laser
// event.
void EnemyBossRealtimeModelHandler::OnModelReplaced(EnemyBossRealtimeModel* previous, EnemyBossRealtimeModel* current) {
  if (previous)
    previous->lasersStateDidChange.Unsubscribe(this, &EnemyBossRealtimeModelHandler::OnLasersStateDidChange);
  if (current) current->lasersStateDidChange.Subscribe(this, &EnemyBossRealtimeModelHandler::OnLasersStateDidChange);
}

void EnemyBossRealtimeModelHandler::OnLasersStateDidChange(EnemyBossRealtimeModel&, LasersStateEnum value) {
  OnLasersStateDidChangeEvent.Invoke(value);
}

float EnemyBossRealtimeModelHandler::GetCurrentPhaseTime() const {
  auto* model = Checked("GetCurrentPhaseTime");
  return model ? model->currentPhaseTime.Get() : 0;
}
void EnemyBossRealtimeModelHandler::SetCurrentPhaseTime(float value) {
  if (auto* model = Checked("SetCurrentPhaseTime")) model->currentPhaseTime = value;
}
EnemyBossBehaviourPhase EnemyBossRealtimeModelHandler::GetBehaviourPhase() const {
  auto* model = Checked("GetBehaviourPhase");
  // The boss takes None as a phase that is over at once; its step to Approach is then dropped too
  // while no model is bound.
  return model ? model->behaviourPhase.Get() : EnemyBossBehaviourPhase::None;
}
void EnemyBossRealtimeModelHandler::SetBehaviourPhase(EnemyBossBehaviourPhase value) {
  if (auto* model = Checked("SetBehaviourPhase")) model->behaviourPhase = value;
}
float EnemyBossRealtimeModelHandler::GetStartApproachOffset() const {
  auto* model = Checked("GetStartApproachOffset");
  return model ? model->startApproachOffset.Get() : 0;
}
void EnemyBossRealtimeModelHandler::SetStartApproachOffset(float value) {
  if (auto* model = Checked("SetStartApproachOffset")) model->startApproachOffset = value;
}
bool EnemyBossRealtimeModelHandler::GetIsInBossSecondPhase() const {
  auto* model = Checked("GetIsInBossSecondPhase");
  // Without a model this reads as the first phase.
  return model && model->isInBossSecondPhase.Get();
}
void EnemyBossRealtimeModelHandler::SetIsInBossSecondPhase(bool value) {
  if (auto* model = Checked("SetIsInBossSecondPhase")) model->isInBossSecondPhase = value;
}
float EnemyBossRealtimeModelHandler::GetTargetPosition() const {
  auto* model = Checked("GetTargetPosition");
  return model ? model->targetPosition.Get() : 0;
}
void EnemyBossRealtimeModelHandler::SetTargetPosition(float value) {
  if (auto* model = Checked("SetTargetPosition")) model->targetPosition = value;
}
float EnemyBossRealtimeModelHandler::GetAimStartPosition() const {
  auto* model = Checked("GetAimStartPosition");
  return model ? model->aimStartPosition.Get() : 0;
}
void EnemyBossRealtimeModelHandler::SetAimStartPosition(float value) {
  if (auto* model = Checked("SetAimStartPosition")) model->aimStartPosition = value;
}
EnemyBossRealtimeModelHandler::BossTargetingModeEnum EnemyBossRealtimeModelHandler::GetTargetingMode() const {
  auto* model = Checked("GetTargetingMode");
  return model ? model->targetingMode.Get() : BossTargetingModeEnum::None;
}
void EnemyBossRealtimeModelHandler::SetTargetingMode(BossTargetingModeEnum value) {
  if (auto* model = Checked("SetTargetingMode")) model->targetingMode = value;
}
// Has no getter beside it, as the boss learns the state from the event. Its cycle writes
// preparation, firing and Stop in turn, so each write differs from the last and counts as a
// change.
void EnemyBossRealtimeModelHandler::SetLasersState(LasersStateEnum value) {
  if (auto* model = Checked("SetLasersState")) model->lasersState = value;
}
