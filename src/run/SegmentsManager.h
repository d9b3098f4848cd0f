#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/PlayerColor.h"
#include "combat/NetworkSmoothingMovementConfig.h"
#include "combat/ScreenShakesManager.h"
#include "combat/SegmentObjective.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/room/ReplicatedComponent.h"
#include "run/AbstractLoopConfig.h"
#include "run/BlockHandler.h"
#include "run/BlockTemplate.h"
#include "run/SegmentConfig.h"
#include "run/SegmentsManagerRealtimeModel.h"
#include "run/SerializableSegmentIdentifier.h"

// The endless road: the driver's device advances the road coordinate, creates blocks ahead of the car
// and destroys them behind it, recording every choice in the replicated state; the shooter's device
// eases toward the replicated coordinate and places the blocks the driver created.
class SegmentsManager : public platform::room::ReplicatedComponent<SegmentsManagerRealtimeModel> {
 public:
  static constexpr const char* HISTORY_SEPARATOR = ";";
  // After the speed ramp and the run controller (order 0), so a frame's speed moves the road that frame.
  static constexpr int EXECUTION_ORDER = 10;

  // Editor values: the first loop of _loops starts every run outside the tutorial and is the fallback of
  // a failed loop choice; _tutorialLoop is not one of _loops.
  std::vector<std::shared_ptr<AbstractLoopConfig>> _loops;
  std::shared_ptr<AbstractLoopConfig> _tutorialLoop;
  int _blockHistorySize = 3;
  // Road coordinate of the first segment's start: the first block's rear edge, relative to the car.
  float _firstSegmentStartPosition = 10;
  // How far behind the car a block's front edge goes before the block is destroyed.
  float _distanceToDestroyBlock = 20;
  // How far ahead of the car the foremost block's rear edge must lie before creation stops.
  float _distanceToSpawnBlock = 100;
  NetworkSmoothingMovementConfig _worldNetworkSmoothingMovementConfig;
  // Probabilities in [0, 1] that a wave keeps the previous wave's colour, after one wave or two in a row
  // of that colour.
  float _percentChanceOfTwiceSameColor = 0.5f;
  float _percentChanceOfThriceSameColor = 0.2f;

  // The generator's and the wave colours' draws: a uniform float in [0, 1] and an integer in [min, max). Empty: the
  // device's generator.
  std::function<float()> randomValue;
  std::function<int(int, int)> randomRange;

  platform::Event<float> OnPlayerPseudoCoordinateChangedEvent;
  platform::Event<const SegmentObjective&, PlayerColor> OnStartSpawnEnemiesEvent;
  platform::Event<> OnStopSpawningEnemiesEvent;
  platform::Event<> OnPinataMustLeaveEvent;
  platform::Event<ScreenShakesManager::ScreenShakesTypesEnum> OnPlayerEnterSegment;

  void StartGameplay(bool isLocalPlayerDriver, bool inTutorialMode);
  // Rebuilds from the replicated state; answers the replicated road coordinate.
  float OnPlayerJoin(bool isLocalPlayerDriver, bool isTutorialMode);
  void OnSwitch(bool isTutorialMode);
  void Pause(bool value);
  void ResetSegmentsManager();
  void UpdateSpeed(float speed);
  void OnEnemyKilled();
  void OnTutorialEnded();

  std::optional<std::string> CurrentLoopName() const;
  std::optional<std::string> CurrentSegmentName() const;
  std::optional<std::string> CurrentBlockName() const;
  float DistanceTraveled() const;
  // The first listed block that exists and spans z = 0 (start bound ≤ 0 < end bound).
  platform::Ref<BlockHandler> GetBlockAtPlayerPosition() const;

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnModelReplaced(SegmentsManagerRealtimeModel* previous, SegmentsManagerRealtimeModel* current) override;

 private:
  void SpawnBlocks();
  // Whether the segment being spawned goes on after this block.
  bool SpawnNextBlock(const SegmentConfig& segment);
  const SegmentConfig* UpdateSegmentBeingSpawned(std::optional<float> forcedStartPosition = std::nullopt);
  AbstractLoopConfig* GetNextLoopToSpawn();
  SegmentConfig* GetNextSegmentToSpawn(const AbstractLoopConfig& loop, int index, const std::string& lastSegmentName);
  std::shared_ptr<const BlockTemplate> GetNextBlockToSpawn(const SegmentConfig& segment);
  const SegmentConfig* GetLastSegmentSpawnedConfig() const;
  void AddLoopsHistoryEntry(const std::string& loopName);
  void AddBlocksHistoryEntry(const std::string& blockName);
  void UpdateLoopsSpawnModifiers();
  void WriteSegmentsQueue();
  void RefreshNextSegmentIdentifier();

  void PlaceBlocks(float playerPseudoCoordinate);
  void DestroyBlocksTooFar();
  void DestroyBlock(const platform::Ref<BlockHandler>& block);
  void ClearAndPopulateInstantiatedBlocksList();
  void OnBlockInstantiated(platform::Ref<BlockHandler> block);
  void UpdateNextBlockCoordinatesTrigger();
  // The road coordinate of the foremost block's front edge; with no block, where the first block goes.
  float FrontEdgeCoordinate() const;
  void SmoothPlayerPosition();
  void OnRolesChange();

  void OnPlayerEnterNextSegment();
  void OnPlayerEnterNextBlock(bool fromEnteringNewSegment);
  const SegmentObjective* CurrentObjective() const;
  void StartSpawnEnemiesIfNeeded();
  PlayerColor GetNextSegmentColorAndUpdateColorsHistory(bool isSegmentObjectivePinata);
  void OnEnemiesKilledOnCurrentObjectiveDidChange(SegmentsManagerRealtimeModel& model, int value);
  void CompleteKillObjectiveIfReached();

  void OnPlayerPseudoCoordinateDidChange(SegmentsManagerRealtimeModel& model, float value);
  float DrawValue();
  int DrawRange(int min, int max);

  std::vector<SerializableSegmentIdentifier> _spawnedSegmentsIdentifiers;
  std::vector<std::string> _loopsHistory;
  std::vector<std::string> _blocksHistory;
  std::optional<SerializableSegmentIdentifier> _currentSegmentIdentifier;
  std::optional<SerializableSegmentIdentifier> _nextSegmentIdentifier;
  float _previousPlayerPseudoCoordinate = 0;
  std::vector<platform::Ref<BlockHandler>> _instantiatedBlocks;
  bool _paused = true;
  bool _isLocalPlayerDriver = false;
  bool _inTutorialMode = false;
  float _speed = 0;
  float _oldestBlockPositionDestroyTrigger = 0;
  float _newestBlockPositionSpawnTrigger = 0;
};
