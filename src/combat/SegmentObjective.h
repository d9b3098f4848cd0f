#pragma once

#include <string>

#include "combat/ObjectiveTypeEnum.h"

// Configuration asset of a road segment's enemy wave. Block indices are configured from 1 and read
// from 0, so that they count the segment's blocks as the road does.
class SegmentObjective {
 public:
  std::string name;
  ObjectiveTypeEnum _objectiveType = ObjectiveTypeEnum::Kill;
  // Empty or white space: no wave.
  std::string _enemyPrefabName;
  // Append the colour's name to the template name.
  bool _alterColorEnemyPrefabNameWithColor = false;
  float _minSpawnDelay = 0;  // seconds
  float _maxSpawnDelay = 0;
  float _spawnOffsetBehindCar = 0;
  // 0: no spawn limit.
  int _maxSpawnedEnemiesAmount = 0;
  // "The objective required amount to be completed"
  int _requiredAmount = 0;
  // "The block (challenge) index WE ARRIVE at that will start spawning enemies"
  int _blockIndexToStartSpawnEnemies = 1;
  // "The block (challenge) index WE ARRIVE at that will force the pinata to leave"
  int _blockIndexToForcePinataToLeave = 1;

  ObjectiveTypeEnum ObjectiveType() const { return _objectiveType; }
  const std::string& EnemyPrefabName() const { return _enemyPrefabName; }
  bool AlterColorEnemyPrefabNameWithColor() const { return _alterColorEnemyPrefabNameWithColor; }
  float MinSpawnDelay() const { return _minSpawnDelay; }
  float MaxSpawnDelay() const { return _maxSpawnDelay; }
  float SpawnOffsetBehindCar() const { return _spawnOffsetBehindCar; }
  int MaxSpawnedEnemiesAmount() const { return _maxSpawnedEnemiesAmount; }
  int RequiredAmount() const { return _requiredAmount; }
  int BlockIndexToStartSpawnEnemies() const { return _blockIndexToStartSpawnEnemies - 1; }
  int BlockIndexToForcePinataToLeave() const { return _blockIndexToForcePinataToLeave - 1; }

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("objectiveType", _objectiveType);
    v("enemyPrefabName", _enemyPrefabName);
    v("alterColorEnemyPrefabNameWithColor", _alterColorEnemyPrefabNameWithColor);
    v("minSpawnDelay", _minSpawnDelay);
    v("maxSpawnDelay", _maxSpawnDelay);
    v("spawnOffsetBehindCar", _spawnOffsetBehindCar);
    v("maxSpawnedEnemiesAmount", _maxSpawnedEnemiesAmount);
    v("requiredAmount", _requiredAmount);
    v("blockIndexToStartSpawnEnemies", _blockIndexToStartSpawnEnemies);
    v("blockIndexToForcePinataToLeave", _blockIndexToForcePinataToLeave);
  }
};
