#pragma once

#include "combat/EnemyBossRealtimeModel.h"
#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"

// The boss's own replicated state. Without a bound model each accessor logs; setters write nothing and
// getters give the zero value.
class EnemyBossRealtimeModelHandler : public platform::room::ReplicatedComponent<EnemyBossRealtimeModel> {
 public:
  using BossTargetingModeEnum = EnemyBossRealtimeModel::BossTargetingModeEnum;
  using LasersStateEnum = EnemyBossRealtimeModel::LasersStateEnum;

  // Raised with the new value on every change of the laser state, on either device.
  platform::Event<LasersStateEnum> OnLasersStateDidChangeEvent;

  float GetCurrentPhaseTime() const;
  void SetCurrentPhaseTime(float value);
  EnemyBossBehaviourPhase GetBehaviourPhase() const;
  void SetBehaviourPhase(EnemyBossBehaviourPhase value);
  float GetStartApproachOffset() const;
  void SetStartApproachOffset(float value);
  bool GetIsInBossSecondPhase() const;
  void SetIsInBossSecondPhase(bool value);
  float GetTargetPosition() const;
  void SetTargetPosition(float value);
  float GetAimStartPosition() const;
  void SetAimStartPosition(float value);
  BossTargetingModeEnum GetTargetingMode() const;
  void SetTargetingMode(BossTargetingModeEnum value);
  void SetLasersState(LasersStateEnum value);

 protected:
  void OnModelReplaced(EnemyBossRealtimeModel* previous, EnemyBossRealtimeModel* current) override;

 private:
  // The model, or null with the accessor's error logged.
  EnemyBossRealtimeModel* Checked(const char* accessor) const;
  void OnLasersStateDidChange(EnemyBossRealtimeModel& model, LasersStateEnum value);
};
