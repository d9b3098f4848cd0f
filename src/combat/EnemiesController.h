#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common/PlayerColor.h"
#include "combat/EnemiesControllerRealtimeModel.h"
#include "combat/EnemySpawningInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Vector3.h"
#include "platform/room/ReplicatedComponent.h"

class Enemy;
class SegmentObjective;

// The enemies of the live run. The ordering device writes a wave's order as text into the shared model; the
// shooter's device carries it out, creating enemies behind the car at random delays up to the wave's cap.
// Every enemy is parented here on both devices, and their kills and destructions are relayed from here.
class EnemiesController : public platform::room::ReplicatedComponent<EnemiesControllerRealtimeModel> {
 public:
  // An enemy template that may be ordered, with the spawn band its template gives.
  struct AvailableEnemy {
    std::string name;
    int roadBoundsOnX = 0;
    float ySpawnOffset = 0;
  };

  // Editor.
  std::vector<AvailableEnemy> _availableEnemies;

  bool _isLocalPlayerShooter = false;
  bool _oneByOneEnemiesCheat = false;
  bool _noEnemiesCheat = false;

  platform::Event<platform::Ref<Enemy>> OnEnemyKilledEvent;
  platform::Event<> OnEnnemyDestroyedEvent;
  platform::Event<platform::Vector3, const std::string&> OnSpawnExplosionRequestEvent;
  platform::Event<int> OnPinataAddCoinsEvent;
  platform::Event<> OnBonusPinataKilledEvent;

  // Stores the car that the enemies chase and hands it to every enemy.
  void SetPlayerCarTransform(const platform::Ref<platform::SceneObject>& car);
  // Writes an allowed order for the objective's wave in the colour.
  void StartSpawningEnemies(const SegmentObjective& segmentObjective, PlayerColor enemiesColor);
  void OnStopSpawningEnemies();
  // Raises the shared flag; the shooter's device sends the first pinata not leaving yet away and lowers it.
  void OnPinataMustLeave();
  // A device whose player now shoots takes over the order and every enemy.
  void OnSwitch();
  // At the end of every run, on both devices: no further spawn, the stop order, and every enemy destroyed
  // through the room.
  void ResetEnemiesController();
  void Pause(bool value);
  void SpawnEnemy();
  bool MaxEnemiesAmountReached() const;

  const platform::Ref<platform::SceneObject>& PlayerCar() const { return _playerCarTransform; }
  bool Paused() const { return _paused; }
  float NextSpawnDelay() const { return _nextSpawnDelay; }
  const std::optional<EnemySpawningInfo>& CurrentEnemySpawningInfo() const { return _currentEnemySpawningInfo; }
  std::vector<platform::Ref<Enemy>> Enemies() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  void OnModelReplaced(EnemiesControllerRealtimeModel* previous, EnemiesControllerRealtimeModel* current) override;

 private:
  void OnEnemySpawningInfoDidChangeDidChange(EnemiesControllerRealtimeModel& model, std::optional<std::string> value);
  void OnPinataMustLeaveFlagDidChange(EnemiesControllerRealtimeModel& model, bool value);
  void ReadOrder();
  float DrawDelay();
  void OnEnemyInstantiated(platform::Ref<Enemy> enemy);
  void OnEnemyKilled(platform::Ref<Enemy> enemy);
  void OnEnemyDestroyed(platform::Vector3 position, const std::string& explosionPrefab);
  void OnPinataCoinAdd(int amount);
  void OnPinataBonusExploded();

  float _nextSpawnDelay = 0;
  std::optional<EnemySpawningInfo> _currentEnemySpawningInfo;
  platform::Ref<platform::SceneObject> _playerCarTransform;
  bool _paused = true;
  std::optional<platform::SeededRandom> _random;
};
