#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/room/ReplicatedModel.h"

// The enemy waves' shared state: the order as text, and the count spawned in its wave. All reliable.
class EnemiesControllerRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(EnemiesControllerRealtimeModel)

 public:
  ROOM_PROPERTY(std::int32_t, spawnedEnemiesAmount, 1, {.event = false});
  ROOM_PROPERTY(bool, pinataMustLeaveFlag, 2);
  // None until an order has been written.
  ROOM_PROPERTY(std::optional<std::string>, enemySpawningInfo, 3);
};
