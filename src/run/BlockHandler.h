#pragma once

#include <optional>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/BlockHandlerRealtimeModel.h"

// A road block of fixed length along z. Its placement is replicated, so each device places it from its
// own road coordinate: at coordinate c its z is startingPosition − (c − playerPseudoPositionAtSpawn).
class BlockHandler : public platform::room::ReplicatedComponent<BlockHandlerRealtimeModel> {
 public:
  // Length along z, in world units.
  int _size = 20;

  // Raised on every device where a block object starts, on its first frame.
  static platform::Event<platform::Ref<BlockHandler>>& OnBlockInstantiatedEvent();

  // Called once by the creating device: records the placement and puts the block at startingPosition.
  void InitBlock(float playerPseudoPosition, float startingPosition);
  // Places the block for that road coordinate; x and y are left as they are.
  void UpdatePosition(float playerPseudoPosition);

  float HalfSize();
  // The rear edge (z − half size) and the front edge (z + half size), from the current world z.
  float GetStartBound();
  float GetEndBound();

  void Start() override;

 private:
  std::optional<float> _halfSize;
};
