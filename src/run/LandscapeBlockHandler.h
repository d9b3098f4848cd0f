#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

// One decor block. At road coordinate c its z is startingZ − (c − coordinateAtSpawn).
class LandscapeBlockHandler : public platform::Component {
 public:
  // Records the coordinate and the position's z and moves the block to the position.
  void InitBlock(float playerPseudoPosition, platform::Vector3 startingPosition);
  // Places the block for that road coordinate; x and y are left as they are.
  void UpdatePosition(float playerPosition);

 private:
  float _playerPseudoPositionAtSpawn = 0;
  float _startingZPosition = 0;
};
