#pragma once

#include <string>

#include "app/common/PlayerColor.h"
#include "platform/room/ReplicatedModel.h"

// The road generator's replicated state; every property is reliable. Written by the driver's device,
// except enemiesKilledOnCurrentObjective, which the shooter's device counts up.
class SegmentsManagerRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(SegmentsManagerRealtimeModel)

 public:
  ROOM_PROPERTY(std::string, loopsHistory, 1, {.event = false});
  ROOM_PROPERTY(std::string, spawnedSegmentsIdentifiers, 2, {.event = false});
  ROOM_PROPERTY(std::string, blocksHistory, 3, {.event = false});
  ROOM_PROPERTY(int, beingSpawnedBlockIndex, 4, {.event = false});
  ROOM_PROPERTY(float, playerPseudoCoordinate, 5);
  ROOM_PROPERTY(PlayerColor, lastEnemiesColor, 6, {.event = false});
  ROOM_PROPERTY(PlayerColor, beforeLastEnemiesColor, 7, {.event = false});
  ROOM_PROPERTY(int, enemiesKilledOnCurrentObjective, 8);
  ROOM_PROPERTY(float, nextBlockCoordinates, 9, {.event = false});
  ROOM_PROPERTY(int, blockIndexThePlayerIsIn, 10, {.event = false});
  // Raised by the driver's device at each segment entry, before the kill count's reset.
  ROOM_PROPERTY(int, currentSegmentSerial, 11, {.event = false});
  // The segment serial the shooter's device counted enemiesKilledOnCurrentObjective for, written just
  // before the count, so that a kill crossing a segment entry never counts in the next segment.
  ROOM_PROPERTY(int, enemiesKilledSegmentSerial, 12, {.event = false});
};
