#pragma once

#include <cstdint>

#include "platform/room/ReplicatedModel.h"

enum class EnemyBossBehaviourPhase : std::int32_t { None = 0, Approach = 1, Think = 2, Aim = 3, Prepare = 4, Fire = 5 };

// The boss's phase and the data of its cycle, so that a new shooter goes on with it; the laser state is what
// both devices show.
class EnemyBossRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(EnemyBossRealtimeModel)

 public:
  enum class BossTargetingModeEnum : std::int32_t { None = 0, AimWithRight = 1, AimWithLeft = 2, Random = 3 };
  enum class LasersStateEnum : std::int32_t {
    None = 0,
    PrepaLeft = 1,
    PrepaRight = 2,
    PrepaBoth = 3,
    FireLeft = 4,
    FireRight = 5,
    FireBoth = 6,
    Stop = 7,
  };

  ROOM_PROPERTY(float, currentPhaseTime, 1, {.reliability = platform::room::Reliability::Unreliable, .event = false});
  ROOM_PROPERTY(EnemyBossBehaviourPhase, behaviourPhase, 2, {.event = false});
  ROOM_PROPERTY(float, startApproachOffset, 3, {.event = false});  // world z
  ROOM_PROPERTY(bool, isInBossSecondPhase, 4, {.event = false});
  ROOM_PROPERTY(float, targetPosition, 5, {.event = false});    // world x
  ROOM_PROPERTY(float, aimStartPosition, 6, {.event = false});  // world x
  ROOM_PROPERTY(BossTargetingModeEnum, targetingMode, 7, {.event = false});
  ROOM_PROPERTY(LasersStateEnum, lasersState, 8);
};
