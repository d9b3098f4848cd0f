#pragma once

#include "combat/EnemyPinataRealtimeModel.h"
#include "platform/room/ReplicatedComponent.h"

// The pinata's own replicated state. Without a bound model each accessor logs; setters write nothing and
// getters give Appearing and 0.
class EnemyPinataRealtimeModelHandler : public platform::room::ReplicatedComponent<EnemyPinataRealtimeModel> {
 public:
  float GetCurrentPhaseTime() const;
  void SetCurrentPhaseTime(float value);
  EnemyPinataBehaviourPhase GetBehaviourPhase() const;
  void SetBehaviourPhase(EnemyPinataBehaviourPhase value);
  int GetHitsAmount() const;
  void AddHit();

 private:
  // The model, or null with the accessor's error logged.
  EnemyPinataRealtimeModel* Checked(const char* accessor) const;
};
