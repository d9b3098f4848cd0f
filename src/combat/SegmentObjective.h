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
  // "The objective required amount to be completed"
  int _requiredAmount = 0;
  // "The block (challenge) index WE ARRIVE at that will start spawning enemies"
  int _blockIndexToStartSpawnEnemies = 1;
  // "The block (challenge) index WE ARRIVE at that will force the pinata to leave"
  int _blockIndexToForcePinataToLeave = 1;

  ObjectiveTypeEnum ObjectiveType() const { return _objectiveType; }
  const std::string& EnemyPrefabName() const { return _enemyPrefabName; }
  int RequiredAmount() const { return _requiredAmount; }
  int BlockIndexToStartSpawnEnemies() const { return _blockIndexToStartSpawnEnemies - 1; }
  int BlockIndexToForcePinataToLeave() const { return _blockIndexToForcePinataToLeave - 1; }

  template <class V>
  void Members(V& v) {
    v("name", name);
    v("objectiveType", _objectiveType);
    v("enemyPrefabName", _enemyPrefabName);
    v("requiredAmount", _requiredAmount);
    v("blockIndexToStartSpawnEnemies", _blockIndexToStartSpawnEnemies);
    v("blockIndexToForcePinataToLeave", _blockIndexToForcePinataToLeave);
  }
};
