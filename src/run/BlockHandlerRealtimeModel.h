#pragma once

#include "platform/room/ReplicatedModel.h"

// Where a road block was placed when it was created, so each device places it from its own road
// coordinate. Written once, by the creating device.
class BlockHandlerRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(BlockHandlerRealtimeModel)

 public:
  // The road coordinate at creation.
  ROOM_PROPERTY(float, playerPseudoPositionAtSpawn, 1, {.event = false});
  // The block's z (centre) at that moment, relative to the car at z = 0.
  ROOM_PROPERTY(float, startingPosition, 2, {.event = false});
};
