#pragma once

#include <cstdint>

#include "platform/room/ReplicatedModel.h"

enum class EnemyPinataBehaviourPhase : std::int32_t {
  Appearing = 0,
  Normal = 1,
  BonusActivating = 2,
  Bonus = 3,
  Leaving = 4
};

// A pinata's phase and its accepted hits, so that a new shooter goes on with it.
class EnemyPinataRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(EnemyPinataRealtimeModel)

 public:
  ROOM_PROPERTY(float, currentPhaseTime, 1, {.reliability = platform::room::Reliability::Unreliable, .event = false});
  ROOM_PROPERTY(EnemyPinataBehaviourPhase, behaviourPhase, 2, {.event = false});
  ROOM_PROPERTY(std::int32_t, hitsAmount, 3, {.event = false});
};
