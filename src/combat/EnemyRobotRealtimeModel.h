#pragma once

#include <cstdint>

#include "platform/engine/Vector3.h"
#include "platform/room/ReplicatedModel.h"

enum class EnemyRobotBehaviourPhase : std::int32_t { None = 0, Approach = 1, Blink = 2, CrashIntoPlayer = 3 };

// A robot's phase and the data of its phase, so that a new shooter goes on with it. The two flags only ever
// go from false to true.
class EnemyRobotRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(EnemyRobotRealtimeModel)

 public:
  ROOM_PROPERTY(float, currentPhaseTime, 1, {.reliability = platform::room::Reliability::Unreliable, .event = false});
  ROOM_PROPERTY(EnemyRobotBehaviourPhase, behaviourPhase, 2, {.event = false});
  ROOM_PROPERTY(float, startApproachOffset, 3, {.event = false});
  // Equal within the square distance 1e-10.
  ROOM_PROPERTY(platform::Vector3, crashPhaseStartPosition, 4, {.event = false, .epsilon = 1e-5f});
  ROOM_PROPERTY(bool, isBlinking, 5);
  ROOM_PROPERTY(bool, isClosing, 6);
};
