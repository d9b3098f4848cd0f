#pragma once

#include "platform/room/ReplicatedModel.h"

// The shared car's own replicated state; its meta carries the driver's ownership.
class CarRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(CarRealtimeModel)

 public:
  ROOM_META();
  ROOM_PROPERTY(float, xPosition, 1);
};
