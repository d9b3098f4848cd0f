#pragma once

#include <optional>
#include <string>

namespace platform {
class SeededRandom;
}

// Small stateless helpers shared by every subsystem.
namespace Utils {

// The localisation table's text for the key (tokens replaced), or the fallback when the key is
// missing; upper-cased in the current culture when toUpper is set. A missing or empty result is
// logged and returned as it is: empty, never upper-cased.
std::string GetTranslationText(const std::string& name, bool toUpper = false,
                               const std::optional<std::string>& fallback = std::nullopt);

// In [min, max): min + NextDouble() × (max − min) in double precision, narrowed to float.
float RandomRange(platform::SeededRandom& random, float min, float max);

// The fraction of [intervalMinValue, intervalMaxValue] that the value reaches, clamped to [0, 1].
float Normalize(float value, float intervalMinValue, float intervalMaxValue);
// The point of the interval at the percentage, which is clamped to [0, 1].
float Denormalize(float percentage, float intervalMinValue, float intervalMaxValue);

// 1 when version1 is the greater, −1 when the smaller, 0 when equal, comparing the dot-separated
// parts as numbers ("1.2" equals "1.2.0", "1.10" > "1.9"). A missing or unreadable part counts as 0:
// versions come from other devices' records, so they are never trusted to parse.
int CompareVersions(const std::string& version1, const std::string& version2);

// Opens the application's store page, "market://details?id=" + the application identifier.
void OpenPlatformAppStore();

}  // namespace Utils
