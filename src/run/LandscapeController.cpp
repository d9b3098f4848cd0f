/*
 * Scrolls a reused set of decor blocks against the road coordinate. Init must come first, since it
 * creates the blocks and sets the half size that the layout uses; nothing moves by itself while
 * paused or hidden. Coordinate updates only set a target: each frame eases the drawn coordinate
 * toward it, moves the blocks and sends at most one from the back to the front. Reset and join lay
 * the same blocks out again.
 */
#include "run/LandscapeController.h"

#include <cstddef>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "run/LandscapeBlockHandler.h"

void LandscapeController::Init() {
  // A second call would otherwise add another set of blocks to the list.
  if (_initialized) return;
  _initialized = true;
  _decorHalfSize = _landscapeSize * 0.5f;
  InitLandscapeBlocks(true, 0);
  HideLandscape();
}

void LandscapeController::InitLandscapeBlocks(bool instantiateNew, float playerPseudoCoordinate) {
  // A size that is not above 0 would never reach the back.
  if (!(_landscapeSize > 0)) return;
  // With the default sizes (100, 300 and 100) the centres come out at 350, 250, 150, 50 and -50;
  // the next, -150, would have its front edge at -100, which ends the loop.
  float z = _distanceToSpawnBlock + _decorHalfSize;
  std::size_t next = 0;
  do {
    platform::Ref<LandscapeBlockHandler> block;
    if (instantiateNew) {
      platform::InstantiateOptions options;
      options.parent = GetSceneObjectRef();
      if (auto object = GetSceneObject().GetEngine().Instantiate(_prefab, options)) {
        block = object->GetComponent<LandscapeBlockHandler>();
        if (block) _instantiatedLandscapeBlocks.push_back(block);
      }
    } else if (next < _instantiatedLandscapeBlocks.size()) {
      block = _instantiatedLandscapeBlocks[next++];
    }
    if (block) block->InitBlock(playerPseudoCoordinate, {0, -_landscapeHeight, z});
    z -= _landscapeSize;
  } while (z + _decorHalfSize > -_distanceToReuseBlock);
}

void LandscapeController::SetBlocksActive(bool active) {
  for (const auto& block : _instantiatedLandscapeBlocks) {
    if (block) block->GetSceneObject().SetActive(active);
  }
}

void LandscapeController::ShowLandscape() {
  _hidden = false;
  SetBlocksActive(true);
}

void LandscapeController::HideLandscape() {
  _hidden = true;
  SetBlocksActive(false);
}

void LandscapeController::ResetLandscapeController() {
  // Both coordinates change together, otherwise Update would ease across the gap and slide the new
  // layout.
  _previousPlayerPseudoCoordinate = 0;
  _lastPlayerPseudoCoordinate = 0;
  InitLandscapeBlocks(false, 0);
}

void LandscapeController::OnPlayerJoin(float lastPlayerPseudoCoordinate) {
  _previousPlayerPseudoCoordinate = lastPlayerPseudoCoordinate;
  _lastPlayerPseudoCoordinate = lastPlayerPseudoCoordinate;
  // Laid out afresh around the car: blocks laid at coordinate 0 would all stand far behind it, and the decor
  // would stay missing until the one-a-frame recycling had brought every block back to the front.
  InitLandscapeBlocks(false, lastPlayerPseudoCoordinate);
  UpdateLandscapeBlocksPositions(lastPlayerPseudoCoordinate);
}

void LandscapeController::OnLastPlayerPseudoCoordinateUpdate(float lastPlayerPseudoCoordinate) {
  _lastPlayerPseudoCoordinate = lastPlayerPseudoCoordinate;
}

void LandscapeController::UpdateLandscapeBlocksPositions(float playerPseudoCoordinate) {
  for (const auto& block : _instantiatedLandscapeBlocks) {
    if (block) block->UpdatePosition(playerPseudoCoordinate);
  }
}

void LandscapeController::Update() {
  if (_paused || _hidden || _instantiatedLandscapeBlocks.empty()) return;
  _previousPlayerPseudoCoordinate = _worldNetworkSmoothingMovementConfig.Ease(
      _previousPlayerPseudoCoordinate, _lastPlayerPseudoCoordinate, platform::CurrentTime().DeltaTime());
  UpdateLandscapeBlocksPositions(_previousPlayerPseudoCoordinate);

  const platform::Ref<LandscapeBlockHandler> last = _instantiatedLandscapeBlocks.back();
  const platform::Ref<LandscapeBlockHandler> first = _instantiatedLandscapeBlocks.front();
  if (!last || !first) return;
  platform::Vector3 position = last->GetTransform().Position();
  // The block is recycled once its front edge is behind the reuse distance: with the default
  // sizes, a centre below -150.
  if (!(position.z + _decorHalfSize < -_distanceToReuseBlock)) return;
  // The first block has already moved this frame, so one size ahead of it leaves no gap.
  position.z = first->GetTransform().Position().z + _landscapeSize;
  // Recorded at the eased coordinate, for which the positions were just computed; recording the
  // target instead would make the block jump at the next move.
  last->InitBlock(_previousPlayerPseudoCoordinate, position);
  _instantiatedLandscapeBlocks.pop_back();
  _instantiatedLandscapeBlocks.insert(_instantiatedLandscapeBlocks.begin(), last);
}
