#pragma once

#include <string>
#include <vector>

#include "combat/NetworkSmoothingMovementConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class LandscapeBlockHandler;

// The decor that scrolls below and beside the road: a fixed pool of identical blocks, foremost first,
// eased toward the road coordinate and recycled from the back to the front.
class LandscapeController : public platform::Component {
 public:
  float _landscapeSize = 100;
  float _distanceToSpawnBlock = 300;
  float _distanceToReuseBlock = 100;
  float _landscapeHeight = 0;
  // Name of the decor block's template.
  std::string _prefab;
  NetworkSmoothingMovementConfig _worldNetworkSmoothingMovementConfig;
  bool _paused = true;

  // Once per process: creates and lays out the pool, hidden.
  void Init();
  void ShowLandscape();
  void HideLandscape();
  // At the run's clean-up: back to coordinate 0 with the blocks laid out again.
  void ResetLandscapeController();
  void Pause(bool value) { _paused = value; }
  // A joining device continues the decor at the road's current coordinate, without easing from 0.
  void OnPlayerJoin(float lastPlayerPseudoCoordinate);
  void OnLastPlayerPseudoCoordinateUpdate(float lastPlayerPseudoCoordinate);
  void UpdateLandscapeBlocksPositions(float playerPseudoCoordinate);

  bool Shown() const { return _initialized && !_hidden; }
  const std::vector<platform::Ref<LandscapeBlockHandler>>& Blocks() const { return _instantiatedLandscapeBlocks; }
  float EasedCoordinate() const { return _previousPlayerPseudoCoordinate; }

  void Update() override;

 private:
  // Lays the blocks end to end from the spawn distance ahead back to the reuse distance behind, each
  // recorded at the given coordinate.
  void InitLandscapeBlocks(bool instantiateNew, float playerPseudoCoordinate);
  void SetBlocksActive(bool active);

  std::vector<platform::Ref<LandscapeBlockHandler>> _instantiatedLandscapeBlocks;
  bool _hidden = false;
  float _decorHalfSize = 0;
  bool _initialized = false;
  float _previousPlayerPseudoCoordinate = 0;
  float _lastPlayerPseudoCoordinate = 0;
};
