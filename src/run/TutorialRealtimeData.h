#pragma once

#include <cstdint>

#include "app/common/PlayerRole.h"
#include "platform/room/ReplicatedModel.h"
#include "run/TutorialStepsEnum.h"

// The tutorial's room-shared state; owned by the room, so it keeps its values between runs. Each device
// writes only its own player's step; the room owner alone writes the role it started as; the guest's is
// the opposite. The kill count is raised only by the shooter's device during the kill step. All reliable.
class TutorialRealtimeData : public platform::room::ReplicatedModel {
  ROOM_MODEL(TutorialRealtimeData)

 public:
  ROOM_PROPERTY(PlayerRole, roomOwnerStartedAs, 1, {.event = false});
  ROOM_PROPERTY(TutorialStepsEnum, roomOwnerCurrentStep, 2);
  ROOM_PROPERTY(TutorialStepsEnum, roomGuestCurrentStep, 3);
  ROOM_PROPERTY(std::int32_t, currentRobotsKillCount, 4, {.event = false});
};
