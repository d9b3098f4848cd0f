#pragma once

#include "platform/room/ReplicatedModel.h"

namespace platform::room {

// Model 0 of a networked object: only its meta model (owner and lifetime flags).
class ObjectModel final : public ReplicatedModel {
  ROOM_MODEL(ObjectModel)
  ROOM_META();
};

}  // namespace platform::room
