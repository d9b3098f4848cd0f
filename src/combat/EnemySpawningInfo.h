#pragma once

#include <optional>
#include <string>

#include "app/common/PlayerColor.h"

// One spawn order, whose text form travels between the devices: "False" for a stop, else its eight fields
// joined by the separator.
class EnemySpawningInfo {
 public:
  static constexpr const char* ENEMY_SPAWNING_INFO_SEPARATOR = "|";
  static constexpr int FIELD_COUNT = 8;

  EnemySpawningInfo() = default;
  // The other seven are kept only for an allowed order; a stop keeps the defaults.
  EnemySpawningInfo(bool enemiesSpawnAllowed, float minSpawnDelay, float maxSpawnDelay, float spawnOffsetBehindCar,
                    std::string currentEnemyPrefabName, int maxSpawnedEnemiesAmount, PlayerColor startingColor,
                    bool alterColorEnemyPrefabNameWithColor);

  bool EnemiesSpawnAllowed() const { return _enemiesSpawnAllowed; }
  float MinSpawnDelay() const { return _minSpawnDelay; }
  float MaxSpawnDelay() const { return _maxSpawnDelay; }
  float SpawnOffsetBehindCar() const { return _spawnOffsetBehindCar; }
  const std::string& CurrentEnemyPrefabName() const { return _currentEnemyPrefabName; }
  int MaxSpawnedEnemiesAmount() const { return _maxSpawnedEnemiesAmount; }
  PlayerColor StartingColor() const { return _startingColor; }
  bool AlterColorEnemyPrefabNameWithColor() const { return _alterColorEnemyPrefabNameWithColor; }

  std::string ToSerializedString() const;
  // None for a wrong number of parts; unreadable parts log and read as defaults.
  static std::optional<EnemySpawningInfo> FromSerializedString(const std::string& serializedString);

 private:
  bool _enemiesSpawnAllowed = false;
  float _minSpawnDelay = 0;
  float _maxSpawnDelay = 0;
  float _spawnOffsetBehindCar = 0;
  std::string _currentEnemyPrefabName;
  int _maxSpawnedEnemiesAmount = 0;
  PlayerColor _startingColor = PlayerColor::Blue;
  bool _alterColorEnemyPrefabNameWithColor = false;
};
