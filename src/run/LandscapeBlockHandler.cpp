/*
 * Places a block from the values recorded at spawn, not from its previous z, so rounding errors do
 * not add up.
 */
#include "run/LandscapeBlockHandler.h"

#include "platform/engine/Transform.h"

void LandscapeBlockHandler::InitBlock(float playerPseudoPosition, platform::Vector3 startingPosition) {
  _playerPseudoPositionAtSpawn = playerPseudoPosition;
  _startingZPosition = startingPosition.z;
  GetTransform().SetPosition(startingPosition);
}

void LandscapeBlockHandler::UpdatePosition(float playerPosition) {
  platform::Vector3 position = GetTransform().Position();
  // Spawned at z 350 and coordinate 20, the block stands at 340 at coordinate 30.
  position.z = _startingZPosition - (playerPosition - _playerPseudoPositionAtSpawn);
  GetTransform().SetPosition(position);
}
