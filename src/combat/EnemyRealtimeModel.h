#pragma once

#include <cstdint>

#include "app/common/PlayerColor.h"
#include "platform/room/ReplicatedModel.h"

// Every enemy's hit points and the colour that hurts it; both reliable.
class EnemyRealtimeModel : public platform::room::ReplicatedModel {
  ROOM_MODEL(EnemyRealtimeModel)

 public:
  ROOM_PROPERTY(std::int32_t, currentHealth, 1);
  ROOM_PROPERTY(PlayerColor, hitColorFilter, 2);
};
