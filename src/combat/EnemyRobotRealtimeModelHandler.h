#pragma once

#include "combat/EnemyRobotRealtimeModel.h"
#include "platform/engine/Event.h"
#include "platform/room/ReplicatedComponent.h"

// The robot's own replicated state. Without a bound model each accessor logs; setters write nothing and
// getters give the zero value.
class EnemyRobotRealtimeModelHandler : public platform::room::ReplicatedComponent<EnemyRobotRealtimeModel> {
 public:
  // Raised on either device when the flag turns true.
  platform::Event<> OnRobotStartBlinkingEvent;
  platform::Event<> OnRobotStartClosingEvent;

  float GetCurrentPhaseTime() const;
  void SetCurrentPhaseTime(float value);
  EnemyRobotBehaviourPhase GetBehaviourPhase() const;
  void SetBehaviourPhase(EnemyRobotBehaviourPhase value);
  float GetStartApproachOffset() const;
  void SetStartApproachOffset(float value);
  platform::Vector3 GetCrashPhaseStartPosition() const;
  void SetCrashPhaseStartPosition(platform::Vector3 value);
  bool GetIsBlinking() const;
  void SetIsBlinking(bool value);
  bool GetIsClosing() const;
  void SetIsClosing(bool value);

 protected:
  void OnModelReplaced(EnemyRobotRealtimeModel* previous, EnemyRobotRealtimeModel* current) override;

 private:
  // The model, or null with the accessor's error logged.
  EnemyRobotRealtimeModel* Checked(const char* accessor) const;
  void OnIsBlinkingDidChange(EnemyRobotRealtimeModel& model, bool value);
  void OnIsClosingDidChange(EnemyRobotRealtimeModel& model, bool value);
};
