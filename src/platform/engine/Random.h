#pragma once

#include <cstdint>

namespace platform {

// One step of SplitMix64: advances state and returns the next well-mixed 64-bit value.
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The engine's generator: xoshiro256** whose four state words are the first four SplitMix64
// outputs from the seed. The algorithm and every mapping below are fixed for all builds.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  // The raw 64-bit output; NextUInt is its upper half.
  std::uint64_t NextULong();
  std::uint32_t NextUInt() { return static_cast<std::uint32_t>(NextULong() >> 32); }

  // Uniform in [0, 1], both ends reachable: the top 24 bits of NextUInt through UnitFloatFromBits.
  float Value() { return UnitFloatFromBits(NextUInt() >> 8); }
  // Uniform between min and max, both included, also when min > max: RangeFromUnit(Value()).
  float Range(float min, float max) { return RangeFromUnit(Value(), min, max); }
  // Uniform in [min, max), max excluded, without bias; min (and no draw) when max <= min.
  int Range(int min, int max);

  // The low 24 bits as a float in [0, 1]: bits / (2^24 − 1), so 0 → 0 and 0xFFFFFF → 1 exactly.
  static float UnitFloatFromBits(std::uint32_t bits);
  // v in [0, 1] mapped onto [min, max] (or [max, min]): exactly min at 0 and max at 1, monotonic,
  // never outside the ends. A plain min + (max − min)·v misses max for about one pair in ten.
  static float RangeFromUnit(float v, float min, float max);

 private:
  std::uint64_t state_[4];
};

}  // namespace platform
