/*
 * Holds SeededRandom to pinned sequences and to its bounds. The static helpers UnitDoubleFromBits
 * and ScaleToRange are tested directly with extreme inputs that a draw would hardly ever produce.
 * The other tests draw from seeded generators and check that equal seeds stay in step, including
 * how many draws a call takes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/engine/SeededRandom.h"

namespace platform {
namespace {

// Pinned outputs: both devices of a duo run replay these; a change here changes every replay.
TEST(SeededRandomTest, GoldenSequences) {
  // Nine results taken from one generator in field order: doubles, then nexts, then ranged.
  // Changing that order would change the expected values.
  struct Case {
    std::int32_t seed;
    double doubles[3];
    int nexts[3];
    int ranged[3];  // Next(-100, 100)
  };
  const Case cases[] = {
      {0,
       {0.60126299941790484, 0.74777409254723981, 0.10301998939503632},
       {894618232, 1574098596, 2146943417},
       {-16, 7, 71}},
      {1,
       {0.70292183315885048, 0.52043661993885693, 0.5741057000197225},
       {840371773, 1497179248, 308318601},
       {-86, -24, 73}},
      {-1,
       {0.55989270405052116, 0.7674350796247662, 0.50729666669428841},
       {1605551806, 1218103806, 1571401545},
       {-26, 53, 25}},
  };
  for (const Case& c : cases) {
    SeededRandom random(c.seed);
    // Compared without tolerance. The literals carry 17 significant digits, enough to name one
    // exact double.
    for (double expected : c.doubles) EXPECT_EQ(random.NextDouble(), expected) << c.seed;
    for (int expected : c.nexts) EXPECT_EQ(random.Next(), expected) << c.seed;
    for (int expected : c.ranged) EXPECT_EQ(random.Next(-100, 100), expected) << c.seed;
  }
}

TEST(SeededRandomTest, SameSeedSameSequence) {
  SeededRandom a(20240611), b(20240611);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(a.NextDouble(), b.NextDouble());
    EXPECT_EQ(a.Next(3, 17), b.Next(3, 17));
    EXPECT_EQ(a.NextFloat(), b.NextFloat());
  }
}

TEST(SeededRandomTest, UnitDoubleFromBitsEnds) {
  EXPECT_EQ(SeededRandom::UnitDoubleFromBits(0), 0.0);
  EXPECT_EQ(SeededRandom::UnitDoubleFromBits(0x7FF), 0.0);  // the low 11 bits are dropped
  // The upper 53 bits are kept, so all ones give (2^53 - 1) / 2^53, the largest double below 1.
  EXPECT_EQ(SeededRandom::UnitDoubleFromBits(~0ull), 1.0 - 0x1p-53);
  EXPECT_EQ(SeededRandom::UnitDoubleFromBits(1ull << 63), 0.5);
}

TEST(SeededRandomTest, ScaleToRangeStaysBelowMaxForTheLargestUnit) {
  constexpr double LARGEST = 1.0 - 0x1p-53;
  constexpr int MIN = std::numeric_limits<int>::min(), MAX = std::numeric_limits<int>::max();
  struct Case {
    int min, max;
  };
  // {MIN, MAX} spans 4294967295, more than an int holds, so the width must be computed in a wider
  // type. {0, 1} and {MAX - 1, MAX} leave a single possible result.
  const Case cases[] = {{0, 1},   {0, 10},        {-100, 100},    {0, MAX}, {MIN, MAX}, {-1073741824, 1073741824},
                        {MIN, 0}, {MAX - 1, MAX}, {1, 2147483647}};
  for (const Case& c : cases) {
    EXPECT_EQ(SeededRandom::ScaleToRange(0.0, c.min, c.max), c.min);
    EXPECT_EQ(SeededRandom::ScaleToRange(LARGEST, c.min, c.max), c.max - 1) << c.min << " " << c.max;
  }
  EXPECT_EQ(SeededRandom::ScaleToRange(0.5, 0, 10), 5);
  // 0.99 × 10 = 9.9 is cut to 9 before min is added, giving -1. Adding first and then truncating
  // -0.1 would give 0, which is outside the range.
  EXPECT_EQ(SeededRandom::ScaleToRange(0.99, -10, 0), -1);
  EXPECT_EQ(SeededRandom::ScaleToRange(0.7, 3, 3), 3);
}

TEST(SeededRandomTest, NextBoundsOverManyDraws) {
  SeededRandom random(-77);
  bool sawMin = false, sawLast = false;
  for (int i = 0; i < 20000; ++i) {
    int v = random.Next(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    sawMin |= v == -3;
    sawLast |= v == 3;
    int k = random.Next(5);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 5);
    int n = random.Next();
    ASSERT_GE(n, 0);
    // Next() without arguments also excludes the largest int.
    ASSERT_LT(n, 2147483647);
    double d = random.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
    float f = random.NextFloat();
    ASSERT_GE(f, 0.0f);
    // A double just below 1 rounds up to 1.0f when cast, so the float needs its own check.
    ASSERT_LT(f, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawLast);
}

TEST(SeededRandomTest, EqualBoundsGiveMinAndStillTakeOneDraw) {
  SeededRandom a(9), b(9);
  EXPECT_EQ(a.Next(12, 12), 12);
  EXPECT_EQ(a.Next(0), 0);
  // Two draws, matching the two calls on a. Equal bounds still use up a draw here, unlike the
  // integer Range of Random.
  b.NextDouble();
  b.NextDouble();
  EXPECT_EQ(a.NextDouble(), b.NextDouble());
}

TEST(SeededRandomTest, InvertedBoundsThrow) {
  SeededRandom random(1);
  EXPECT_THROW(random.Next(5, 4), std::invalid_argument);
  // The single argument is an upper bound with 0 as the lower one, so a negative value counts as
  // inverted.
  EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

}  // namespace
}  // namespace platform
