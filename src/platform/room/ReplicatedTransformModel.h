#pragma once

#include "platform/room/ReplicatedModel.h"

namespace platform::room {

// The replicated pose of an object: world position and rotation, owned by one client.
class ReplicatedTransformModel final : public ReplicatedModel {
  ROOM_MODEL(ReplicatedTransformModel)
  ROOM_META();
  ROOM_PROPERTY(Vector3, position, 1, {.reliability = Reliability::Unreliable, .event = false});
  ROOM_PROPERTY(Quaternion, rotation, 2, {.reliability = Reliability::Unreliable, .event = false});
};

}  // namespace platform::room
