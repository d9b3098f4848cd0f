#pragma once

#include <cstdint>

#include "platform/engine/Random.h"

namespace platform {

// The seeded generator game code owns; two devices with one seed draw identical sequences.
// Algorithm: the engine's (xoshiro256** seeded by SplitMix64) from the seed sign-extended to 64 bits;
// every call below takes exactly one 64-bit draw.
class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed) : generator_(static_cast<std::uint64_t>(std::int64_t{seed})) {}

  // Uniform in [0, 1): the top 53 bits of a draw × 2^−53.
  double NextDouble() { return UnitDoubleFromBits(generator_.NextULong()); }
  // Uniform in [0, 1): the top 24 bits of a draw × 2^−24.
  float NextFloat() { return static_cast<float>(generator_.NextULong() >> 40) * 0x1p-24f; }
  // In [0, 2147483647).
  int Next() { return Next(0, 2147483647); }
  // In [0, maxExclusive); 0 when maxExclusive is 0. Throws std::invalid_argument when it is negative.
  int Next(int maxExclusive) { return Next(0, maxExclusive); }
  // In [min, maxExclusive); min when they are equal. Throws std::invalid_argument when min > maxExclusive.
  int Next(int min, int maxExclusive);

  // The top 53 bits × 2^−53: 0 → 0, all ones → 1 − 2^−53.
  static double UnitDoubleFromBits(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1p-53; }
  // min + floor(unit · (max − min)) in 64-bit arithmetic; below max for every unit in [0, 1).
  static int ScaleToRange(double unit, int min, int maxExclusive);

 private:
  Random generator_;
};

}  // namespace platform
