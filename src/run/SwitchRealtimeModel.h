#pragma once

#include "platform/room/ReplicatedModel.h"
#include "run/SwitchStateEnum.h"

// Each player's switch state; each device writes only its own slot. Both reliable.
class SwitchRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(SwitchRealtimeModel)

 public:
  ROOM_PROPERTY(SwitchStateEnum, roomOwnerSwitchState, 1);
  ROOM_PROPERTY(SwitchStateEnum, roomGuestSwitchState, 2);
};
