/*
 * Holds Random to fixed sequences and checks how raw 64-bit draws become floats and integers. The
 * golden tests pin exact values per seed. The static mappings UnitFloatFromBits and RangeFromUnit
 * are tested without a generator, so the end values can be fed in directly instead of waiting for
 * a rare draw. Statistical tests use fixed seeds and therefore give the same result on each run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "platform/engine/Random.h"

namespace platform {
namespace {

// Pinned outputs: a change here is a change of algorithm, and of every seeded replay.
TEST(RandomTest, GoldenRawOutputs) {
  // A seed with the first four outputs it must give, in drawing order.
  struct Case {
    std::uint64_t seed;
    std::array<std::uint64_t, 4> first;
  };
  const Case cases[] = {
      {0, {0x99EC5F36CB75F2B4ull, 0xBF6E1F784956452Aull, 0x1A5F849D4933E6E0ull, 0x6AA594F1262D2D2Cull}},
      {1, {0xB3F2AF6D0FC710C5ull, 0x853B559647364CEAull, 0x92F89756082A4514ull, 0x642E1C7BC266A3A7ull}},
      {~0ull, {0x8F5520D52A7EAD08ull, 0xC476A018CAA1802Dull, 0x81DE31C0D260469Eull, 0xBF658D7E065F3C2Full}},
  };
  for (const Case& c : cases) {
    Random random(c.seed);
    for (std::uint64_t expected : c.first) EXPECT_EQ(random.NextULong(), expected) << c.seed;
  }
}

TEST(RandomTest, GoldenMappedDraws) {
  // One generator serves the whole test, so a value depends on how many draws the calls before it
  // took. Adding, removing or reordering a call shifts what follows.
  Random random(42);
  EXPECT_EQ(random.NextUInt(), 360188718u);
  EXPECT_EQ(random.NextUInt(), 1627707782u);
  EXPECT_EQ(random.NextUInt(), 2920764210u);
  EXPECT_EQ(random.Value(), 0.924692988f);
  EXPECT_EQ(random.Value(), 0.991803944f);
  EXPECT_EQ(random.Value(), 0.769739509f);
  EXPECT_EQ(random.Range(-1.0f, 1.0f), 0.438517213f);
  EXPECT_EQ(random.Range(-1.0f, 1.0f), 0.700016975f);
  EXPECT_EQ(random.Range(-1.0f, 1.0f), 0.522748828f);
  // Integer literals select the integer overload, with max excluded. The float literals above
  // select the float one.
  EXPECT_EQ(random.Range(0, 10), 5);
  EXPECT_EQ(random.Range(0, 10), 6);
  EXPECT_EQ(random.Range(0, 10), 2);
  EXPECT_EQ(random.Range(1, 2147483647), 1720186579);
  EXPECT_EQ(random.Range(1, 2147483647), 690226226);
  EXPECT_EQ(random.Range(1, 2147483647), 1527182877);
}

TEST(RandomTest, NextUIntIsTheUpperHalf) {
  Random a(7), b(7);
  // Both generators stay in step because NextUInt spends one full 64-bit draw and drops the lower
  // half.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), static_cast<std::uint32_t>(b.NextULong() >> 32));
}

TEST(RandomTest, SameSeedSameSequenceAndCopiesContinueAlike) {
  Random a(123456789), b(123456789), other(123456790);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    std::uint64_t value = a.NextULong();
    EXPECT_EQ(value, b.NextULong());
    // Neighbouring seeds may agree on a single draw, so one difference among the 50 is enough.
    differs |= value != other.NextULong();
  }
  EXPECT_TRUE(differs);
  // The copy is taken after 50 draws and must carry the current state, not the seed. Drawing from
  // it must not advance the source.
  Random copy = a;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(copy.Value(), a.Value());
}

TEST(RandomTest, UnitFloatFromBitsReachesBothEnds) {
  EXPECT_EQ(Random::UnitFloatFromBits(0), 0.0f);
  // The largest 24-bit input must give exactly 1, so the unit interval is closed at both ends.
  EXPECT_EQ(Random::UnitFloatFromBits(0xFFFFFF), 1.0f);
  EXPECT_EQ(Random::UnitFloatFromBits(0xFF000000u), 0.0f);  // only the low 24 bits count
  EXPECT_EQ(Random::UnitFloatFromBits(0xFFFFFFFFu), 1.0f);
  EXPECT_LT(Random::UnitFloatFromBits(0xFFFFFE), 1.0f);
  EXPECT_GT(Random::UnitFloatFromBits(1), 0.0f);
  // Every one of the 2^24 inputs gives its own float, in order.
  float previous = -1;
  // This walks about 16.8 million inputs, so a plain comparison replaces a test macro per step,
  // and FAIL leaves at the first miss. Starting from -1 makes the result for 0 count as an
  // increase.
  for (std::uint32_t bits = 0; bits <= 0xFFFFFF; ++bits) {
    float value = Random::UnitFloatFromBits(bits);
    // Written as a negated comparison so that a NaN fails too.
    if (!(value > previous)) FAIL() << "not increasing at " << bits;
    previous = value;
  }
}

TEST(RandomTest, RangeFromUnitIsExactAtTheEndsAndBounded) {
  // Besides ordinary ranges this holds reversed bounds, equal bounds and the full float span,
  // where max - min overflows to infinity.
  const std::array<std::array<float, 2>, 9> pairs = {
      {{-1, 1},
       {0.1f, 0.7f},
       {0.7f, 0.1f},
       {-3.3f, -1.1f},
       {12.5f, 99.75f},
       {5, 5},
       {1, -1},
       {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
       {1e-3f, 1e7f}}};
  for (auto [min, max] : pairs) {
    EXPECT_EQ(Random::RangeFromUnit(0, min, max), min) << min << " " << max;
    EXPECT_EQ(Random::RangeFromUnit(1, min, max), max) << min << " " << max;
    float low = min < max ? min : max, high = min < max ? max : min;
    float previous = Random::RangeFromUnit(0, min, max);
    // The stride takes about 4100 samples across the 24-bit inputs. It does not land on the last
    // one, which is why the ends are checked separately above.
    for (std::uint32_t bits = 0; bits <= 0xFFFFFF; bits += 4099) {
      float value = Random::RangeFromUnit(Random::UnitFloatFromBits(bits), min, max);
      EXPECT_GE(value, low);
      EXPECT_LE(value, high);
      // Reversed bounds must run downward from min to max. Equal bounds also take the else branch,
      // where the value stays constant.
      if (min < max) {
        EXPECT_GE(value, previous);
      } else {
        EXPECT_LE(value, previous);
      }
      previous = value;
    }
  }
  EXPECT_EQ(Random::RangeFromUnit(0.5f, -1, 1), 0.0f);
  // A quarter of the way from 2 to 6 is 2 + 4 / 4 = 3.
  EXPECT_EQ(Random::RangeFromUnit(0.25f, 2, 6), 3.0f);
  // A plain min + (max − min)·1 would give 0.700000048 here.
  EXPECT_EQ(Random::RangeFromUnit(1, 0.1f, 0.7f), 0.7f);
}

TEST(RandomTest, ValueAndFloatRangeStayInside) {
  Random random(99);
  double sum = 0;
  constexpr int DRAWS = 20000;
  for (int i = 0; i < DRAWS; ++i) {
    float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    float reversed = random.Range(3.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 3.0f);
  }
  // The mean of 20000 uniform draws has a standard deviation near 0.002, so 0.01 leaves wide room
  // while still exposing a skewed mapping.
  EXPECT_NEAR(sum / DRAWS, 0.5, 0.01);
}

TEST(RandomTest, IntRangeExcludesMaxAndCoversTheRest) {
  Random random(2024);
  std::array<int, 10> counts{};
  constexpr int DRAWS = 100000;
  for (int i = 0; i < DRAWS; ++i) {
    int v = random.Range(-3, 7);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 7);
    // Adding 3 maps -3..6 to the slots 0..9. For negative v the cast wraps around and the addition
    // wraps it back, so -3 gives 0.
    ++counts[static_cast<std::size_t>(v) + 3];
  }
  // Each of the ten values within 10% of its expected 10000 draws.
  for (int count : counts) {
    EXPECT_GE(count, 9000);
    EXPECT_LE(count, 11000);
  }
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.Range(5, 6), 5);
  for (int i = 0; i < 1000; ++i) ASSERT_NE(random.Range(0, 2), 2);
}

TEST(RandomTest, IntRangeWithMaxNotAboveMinGivesMinWithoutDrawing) {
  Random random(5), untouched(5);
  EXPECT_EQ(random.Range(4, 4), 4);
  // Inverted integer bounds return the first argument and are not swapped, whereas the float
  // overload accepts reversed bounds.
  EXPECT_EQ(random.Range(9, -9), 9);
  // The twin has drawn nothing, so equal outputs prove that the two calls above left the state
  // alone.
  EXPECT_EQ(random.NextULong(), untouched.NextULong());
}

TEST(RandomTest, IntRangeOverTheWholeInt32Span) {
  Random random(77);
  constexpr int MIN = std::numeric_limits<int>::min(), MAX = std::numeric_limits<int>::max();
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The span is 4294967295, too large for an int, so the width has to be computed in a wider or
    // unsigned type.
    int v = random.Range(MIN, MAX);
    ASSERT_NE(v, MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

}  // namespace
}  // namespace platform
