#pragma once

#include "platform/room/ReplicatedModel.h"

// The world speed of the run, written by the driver's device.
class GlobalSpeedRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(GlobalSpeedRealtimeModel)

 public:
  ROOM_PROPERTY(float, currentSpeed, 1, {.reliability = platform::room::Reliability::Unreliable});
};
