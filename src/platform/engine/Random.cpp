#include "platform/engine/Random.h"

namespace platform {
namespace {

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

std::uint64_t Random::NextULong() {
  std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

float Random::UnitFloatFromBits(std::uint32_t bits) {
  return static_cast<float>(bits & 0xFFFFFFu) / 16777215.0f;  // both exact in float; one rounding
}

float Random::RangeFromUnit(float v, float min, float max) {
  // The exact, bounded linear interpolation of C++20's std::lerp, written out so that every
  // standard library gives the same bits.
  if ((min <= 0 && max >= 0) || (min >= 0 && max <= 0)) return v * max + (1 - v) * min;
  if (v == 1) return max;
  float x = min + v * (max - min);
  return max > min ? (x < max ? x : max) : (x > max ? x : max);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Lemire's multiply-and-reject: the high word of draw · span, redrawing the few low words
  // that would favour some results.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

}  // namespace platform
