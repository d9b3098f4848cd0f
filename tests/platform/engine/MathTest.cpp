/*
 * Tables and edge cases for the math helpers: clamping, interpolation, wrapping, rounding,
 * conversion to int and angles. Results are mostly compared exactly, so a change of formula that
 * shifts the last bit of a float can fail here. Particular care goes to halves, range limits, NaN
 * and infinities, where a plain cast or a simpler formula gives something else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Math.h"

namespace platform::math {
namespace {

TEST(MathTest, ConstantsHaveTheirExactFloatValues) {
  EXPECT_EQ(RAD2DEG, 57.29578f);
  EXPECT_EQ(PI, static_cast<float>(3.14159265358979323846));
  EXPECT_EQ(DEG2RAD, 0.0174532924f);
}

TEST(MathTest, ClampAndClamp01) {
  EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
  EXPECT_EQ(Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Clamp(2.5f, 0.0f, 3.0f), 2.5f);
  EXPECT_EQ(Clamp(7, 1, 4), 4);
  EXPECT_EQ(Clamp(-7, 1, 4), 1);
  EXPECT_EQ(Clamp01(1.5f), 1.0f);
  EXPECT_EQ(Clamp01(-0.5f), 0.0f);
  EXPECT_EQ(Clamp01(0.25f), 0.25f);
}

TEST(MathTest, LerpFamily) {
  EXPECT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  // 2 + (4 - 2) × 2 = 6, where the clamped version stops at 4.
  EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // A falling range works as well: (3.5 - 4) / (2 - 4) = 0.25.
  EXPECT_EQ(InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  // Both ends equal would mean dividing by zero; the answer is 0 instead.
  EXPECT_EQ(InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
}

TEST(MathTest, RepeatAndPingPong) {
  EXPECT_EQ(Repeat(7.0f, 3.0f), 1.0f);
  // Wraps upwards into the range, where the remainder from std::fmod would be -1.
  EXPECT_EQ(Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_EQ(Repeat(3.0f, 3.0f), 0.0f);
  EXPECT_EQ(PingPong(1.0f, 3.0f), 1.0f);
  // The pattern repeats every 2 × 3 = 6: 4 is on the way back, 6 - 4 = 2. Likewise -1 wraps to 5
  // and gives 1.
  EXPECT_EQ(PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_EQ(PingPong(6.0f, 3.0f), 0.0f);
  EXPECT_EQ(PingPong(-1.0f, 3.0f), 1.0f);
}

TEST(MathTest, MoveTowardsStopsExactlyAtTarget) {
  EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  // The step of 3 is larger than the remaining 1, so the target itself is returned rather than 12.
  EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(MoveTowards(9.5f, 10.0f, 0.5f), 10.0f);
  EXPECT_EQ(MoveTowards(10.0f, 10.0f, 0.0f), 10.0f);
}

TEST(MathTest, Approximately) {
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Approximately(1.0f, 1.00001f));
  // The tolerance grows with the values: 0.5 is negligible at a million, while next to zero even
  // 1e-30 counts as a difference.
  EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Approximately(0.0f, 0.0f));
  EXPECT_FALSE(Approximately(0.0f, 1e-30f));
}

TEST(MathTest, RoundToEvenTable) {
  struct Case {
    float in;
    float out;
  };
  // Halves go to the even neighbour: 126.5 to 126, 127.5 to 128. 0.49999997 is the largest float
  // below 0.5; adding 0.5 and flooring would turn it into 1. 8388607.5 is the largest float that
  // still has a fraction.
  const Case cases[] = {{0.5f, 0},
                        {1.5f, 2},
                        {2.5f, 2},
                        {-0.5f, 0},
                        {-1.5f, -2},
                        {-2.5f, -2},
                        {127.5f, 128},
                        {126.5f, 126},
                        {0.49999997f, 0},
                        {2.5000002f, 3},
                        {-2.7f, -3},
                        {3.2f, 3},
                        {0, 0},
                        {8388607.5f, 8388608},
                        {16777216.0f, 16777216}};
  for (const Case& c : cases) {
    EXPECT_EQ(RoundToEven(c.in), c.out) << c.in;
    EXPECT_EQ(RoundToEvenInt(c.in), static_cast<int>(c.out)) << c.in;
  }
  // 0 and -0 compare equal in the table, so the sign needs a check of its own.
  EXPECT_TRUE(std::signbit(RoundToEven(-0.5f)));
  EXPECT_EQ(RoundToEven(2.5), 2.0);
  EXPECT_EQ(RoundToEven(3.5), 4.0);
  EXPECT_EQ(RoundToEvenInt(-3.5), -4);
  EXPECT_TRUE(std::isnan(RoundToEven(std::numeric_limits<float>::quiet_NaN())));
  EXPECT_EQ(RoundToEven(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
}

TEST(MathTest, FloorAndTruncateToInt) {
  EXPECT_EQ(FloorToInt(2.7f), 2);
  // Floor goes down to -3 where truncation would stop at -2; the two differ only below zero.
  EXPECT_EQ(FloorToInt(-2.2f), -3);
  EXPECT_EQ(FloorToInt(-2.0f), -2);
  EXPECT_EQ(TruncateToInt(2.7f), 2);
  EXPECT_EQ(TruncateToInt(-2.7f), -2);
  EXPECT_EQ(TruncateToInt(-0.9), 0);
  EXPECT_EQ(FloorToInt(-0.5), -1);
}

TEST(MathTest, IntConversionsSaturateAndMapNanToZero) {
  constexpr int MIN = std::numeric_limits<int>::min();
  constexpr int MAX = std::numeric_limits<int>::max();
  // 3e9 doesn't fit an int, and casting it directly is undefined behaviour in C++, so the helpers
  // return the nearest limit.
  EXPECT_EQ(FloorToInt(3e9f), MAX);
  EXPECT_EQ(FloorToInt(-3e9f), MIN);
  EXPECT_EQ(TruncateToInt(2147483647.0), MAX);
  EXPECT_EQ(TruncateToInt(-2147483648.0), MIN);
  // The largest float below 2^31 still fits and must come through unchanged, not as MAX.
  EXPECT_EQ(TruncateToInt(2147483520.0f), 2147483520);
  EXPECT_EQ(RoundToEvenInt(std::numeric_limits<float>::infinity()), MAX);
  EXPECT_EQ(RoundToEvenInt(-std::numeric_limits<double>::infinity()), MIN);
  EXPECT_EQ(FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathTest, FoldAngleTable) {
  struct Case {
    float in;
    float out;
  };
  // Angles land in the range above -180 up to and including 180, so -180 itself becomes 180, and
  // 190 becomes 190 - 360 = -170.
  const Case cases[] = {{180, 180}, {-180, 180}, {190, -170}, {540, 180}, {0, 0},     {360, 0},
                        {-90, -90}, {270, -90},  {-190, 170}, {720, 0},   {179, 179}, {-179.5f, -179.5f}};
  for (const Case& c : cases) EXPECT_EQ(FoldAngle(c.in), c.out) << c.in;
  // The result never reaches −180.
  for (int quarter = -4000; quarter <= 4000; ++quarter) {
    float a = static_cast<float>(quarter) / 4;
    float folded = FoldAngle(a);
    EXPECT_GT(folded, -180.0f) << a;
    EXPECT_LE(folded, 180.0f) << a;
  }
}

TEST(MathTest, DeltaAngleIsTheShortTurn) {
  // The turn leads from the first angle to the second: 350 - 10 = 340 folds to -20.
  EXPECT_EQ(DeltaAngle(10, 350), -20.0f);
  EXPECT_EQ(DeltaAngle(350, 10), 20.0f);
  EXPECT_EQ(DeltaAngle(0, 180), 180.0f);
  // The difference is -180, which folds to 180, so a half turn is positive in both directions.
  EXPECT_EQ(DeltaAngle(180, 0), 180.0f);
  EXPECT_EQ(DeltaAngle(90, -270), 0.0f);
}

}  // namespace
}  // namespace platform::math
