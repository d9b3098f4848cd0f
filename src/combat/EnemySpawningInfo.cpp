/*
 * Turns a spawn order into separator-joined text and back. Writing and reading share one fixed
 * field order and the same invariant number format, so a change to either side needs the matching
 * change on the other. Reading first checks the shape of the text and gives up on a wrong part
 * count, then parses the parts one by one, where a bad part is logged and replaced by a default
 * instead of failing the whole order.
 */
#include "combat/EnemySpawningInfo.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/Logger.h"
#include "platform/json/EnumNames.h"
#include "platform/localisation/Culture.h"

namespace {

constexpr const char* PREFIX = "EnemySpawningInfo::FromSerializedString : ";
constexpr char SEPARATOR = '|';

std::string BoolText(bool value) {
  return value ? "True" : "False";
}

// Gives one part more than there are separators, keeping empty ones: "a||b" yields "a", "" and
// "b", and an empty text yields one empty part. The list starts with one part so that back() is
// valid from the first character.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == SEPARATOR) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

void LogUnparsed(const std::string& part, const char* ending) {
  platform::LogError(std::string(PREFIX) + "could not parse '" + part + ending);
}

// Drops spaces and tabs and ignores case, so " TRUE" reads as true. Other text is logged and reads
// as false, which turns the order into a stop when it is the first field.
bool ParseBool(const std::string& part) {
  std::string trimmed;
  for (const char c : part)
    if (c != ' ' && c != '\t') trimmed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (trimmed == "true") return true;
  if (trimmed != "false") LogUnparsed(part, "' to bool");
  return false;
}

float ParseFloat(const std::string& part) {
  const auto value = platform::Culture::ParseInvariantFloat(part);
  // Infinity and NaN are refused like unreadable text, so they never get into a delay or an
  // offset.
  if (value && std::isfinite(*value)) return *value;
  LogUnparsed(part, "' to float");
  return 0;
}

int ParseInt(const std::string& part) {
  // Parsed as a double, which holds every int exactly, so the range can be checked before the
  // cast; casting an out-of-range value would be undefined. A fraction such as 2.5 fails the trunc
  // test, and so does NaN.
  const auto value = platform::Culture::ParseInvariantDouble(part);
  if (value && std::trunc(*value) == *value && *value >= std::numeric_limits<int>::min() &&
      *value <= std::numeric_limits<int>::max())
    return static_cast<int>(*value);
  LogUnparsed(part, "' to int");
  return 0;
}

// Matches the enum names without regard to case but does not trim, so a name with a space beside
// it falls back to Blue.
PlayerColor ParseColor(const std::string& part) {
  for (const auto& entry : platform::EnumNames<PlayerColor>::NAMES) {
    const std::string_view name = entry.name;
    if (name.size() != part.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(part[i]));
    if (same) return entry.value;
  }
  LogUnparsed(part, "' to PlayerColor");
  return PlayerColor::Blue;
}

}  // namespace

EnemySpawningInfo::EnemySpawningInfo(bool enemiesSpawnAllowed, float minSpawnDelay, float maxSpawnDelay,
                                     float spawnOffsetBehindCar, std::string currentEnemyPrefabName,
                                     int maxSpawnedEnemiesAmount, PlayerColor startingColor,
                                     bool alterColorEnemyPrefabNameWithColor)
    : _enemiesSpawnAllowed(enemiesSpawnAllowed) {
  if (!enemiesSpawnAllowed) return;
  _minSpawnDelay = minSpawnDelay;
  _maxSpawnDelay = maxSpawnDelay;
  _spawnOffsetBehindCar = spawnOffsetBehindCar;
  _currentEnemyPrefabName = std::move(currentEnemyPrefabName);
  _maxSpawnedEnemiesAmount = maxSpawnedEnemiesAmount;
  _startingColor = startingColor;
  _alterColorEnemyPrefabNameWithColor = alterColorEnemyPrefabNameWithColor;
}

std::string EnemySpawningInfo::ToSerializedString() const {
  if (!_enemiesSpawnAllowed) return BoolText(false);
  const std::string s = ENEMY_SPAWNING_INFO_SEPARATOR;
  // The position of each field here is its index in FromSerializedString: the prefab name is part
  // 4, the cap part 5. The name is written as it is, so it must not contain the separator, or the
  // part count no longer matches.
  return BoolText(true) + s + platform::Culture::InvariantText(_minSpawnDelay) + s +
         platform::Culture::InvariantText(_maxSpawnDelay) + s +
         platform::Culture::InvariantText(_spawnOffsetBehindCar) + s + _currentEnemyPrefabName + s +
         std::to_string(_maxSpawnedEnemiesAmount) + s + std::string(platform::EnumToString(_startingColor)) + s +
         BoolText(_alterColorEnemyPrefabNameWithColor);
}

std::optional<EnemySpawningInfo> EnemySpawningInfo::FromSerializedString(const std::string& serializedString) {
  // Only the exact text "False" is the short form of a stop; "false" goes on to the split and
  // fails the count with one part.
  if (serializedString == BoolText(false)) return EnemySpawningInfo();
  const auto parts = Split(serializedString);
  if (parts.size() != FIELD_COUNT) {
    platform::LogError(std::string(PREFIX) + "expectedIdentifiersLength was " + std::to_string(FIELD_COUNT) +
                       ", but serializedString (" + serializedString + ") contained " + std::to_string(parts.size()) +
                       " elements");
    return std::nullopt;
  }
  const bool allowed = ParseBool(parts[0]);
  // A full-length text whose first field reads false is logged but still returned: the constructor
  // then discards the other seven values.
  if (!allowed) platform::LogError(std::string(PREFIX) + "enemiesSpawnAllowed is false");
  const float minDelay = ParseFloat(parts[1]);
  const float maxDelay = ParseFloat(parts[2]);
  const float offset = ParseFloat(parts[3]);
  const int cap = ParseInt(parts[5]);
  const PlayerColor color = ParseColor(parts[6]);
  const bool alter = ParseBool(parts[7]);
  return EnemySpawningInfo(allowed, minDelay, maxDelay, offset, parts[4], cap, color, alter);
}
