#pragma once

#include <memory>
#include <string>

#include "platform/json/Json.h"

namespace road::testing {

// A small valid road: loop L0 holds a plain slot (S1, with the kill objective) and an any-slot A (S2 or
// S3); L2 holds S2; the tutorial loop T holds S3.
inline platform::Json SmallRoadJson() {
  return platform::ParseJson(R"({
    "blocks": [
      {"name": "B1", "size": 20, "contents": [{"kind": "Obstacle", "x": -6, "z": 0}]},
      {"name": "B2", "size": 20, "contents": [{"kind": "DestroyableObstacle", "x": 0, "z": 5}]}
    ],
    "objectives": [
      {"name": "O", "objectiveType": "Kill", "enemyPrefabName": "R", "requiredAmount": 3,
       "blockIndexToStartSpawnEnemies": 1, "blockIndexToForcePinataToLeave": 2}
    ],
    "segments": [
      {"name": "S1", "objective": "O", "blocks": ["B1", "B2"], "sequential": true, "shakeOnSpawn": "MidEarthquake"},
      {"name": "S2", "blocks": ["B2"]},
      {"name": "S3", "blocks": ["B1"]}
    ],
    "anySegments": [{"name": "A", "choices": ["S2", "S3"]}],
    "loops": [
      {"class": "Loop_0", "name": "L0", "segments": ["S1", "A"], "startSpawnModifier": "Forced"},
      {"class": "Loop_2", "name": "L2", "segments": ["S2"], "spawnChancePercentage": 50,
       "startSpawnModifier": "Impossible", "forcedIfNotSpawnedAfter": 2}
    ],
    "tutorialLoop": {"class": "Loop_tuto", "name": "T", "segments": ["S3"], "startSpawnModifier": "Impossible"},
    "blockHistorySize": 2,
    "firstSegmentStartPosition": 10
  })");
}

inline std::string SmallRoadText() {
  return platform::ToJsonText(SmallRoadJson());
}

// A loop or segment asset made in code, with its name.
template <class T>
std::shared_ptr<T> Named(const std::string& name) {
  auto asset = std::make_shared<T>();
  asset->name = name;
  return asset;
}

}  // namespace road::testing
