#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform {
namespace {

void ExpectExact(Vector3 actual, Vector3 expected) {
  EXPECT_TRUE(actual.ExactlyEquals(expected)) << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(VectorTest, ThresholdsAreTheEngineValues) {
  static_assert(Vector3::SQR_EQUALITY_THRESHOLD == 1e-5f * 1e-5f);
  static_assert(Vector2::SQR_EQUALITY_THRESHOLD == Vector3::SQR_EQUALITY_THRESHOLD);
  EXPECT_EQ(Vector3::SQR_EQUALITY_THRESHOLD, 9.99999944e-11f);
}

TEST(VectorTest, DefaultAndDirections) {
  ExpectExact(Vector3(), Vector3(0, 0, 0));
  ExpectExact(Vector3::Zero(), Vector3(0, 0, 0));
  ExpectExact(Vector3::One(), Vector3(1, 1, 1));
  ExpectExact(Vector3::Up(), Vector3(0, 1, 0));
  ExpectExact(Vector3::Down(), Vector3(0, -1, 0));
  ExpectExact(Vector3::Left(), Vector3(-1, 0, 0));
  ExpectExact(Vector3::Right(), Vector3(1, 0, 0));
  ExpectExact(Vector3::Forward(), Vector3(0, 0, 1));
  ExpectExact(Vector3::Back(), Vector3(0, 0, -1));
  EXPECT_TRUE(Vector2::Up().ExactlyEquals({0, 1}));
  EXPECT_TRUE(Vector2::Left().ExactlyEquals({-1, 0}));
}

TEST(VectorTest, Arithmetic) {
  Vector3 a(1, 2, 3), b(4, -5, 6);
  ExpectExact(a + b, {5, -3, 9});
  ExpectExact(a - b, {-3, 7, -3});
  ExpectExact(-a, {-1, -2, -3});
  ExpectExact(a * 2, {2, 4, 6});
  ExpectExact(2 * a, {2, 4, 6});
  ExpectExact(b / 2, {2, -2.5f, 3});
  ExpectExact(Vector3::Scale(a, b), {4, -10, 18});
  Vector3 c = a;
  c += b;
  c -= a;
  c *= 3;
  c /= 3;
  ExpectExact(c, b);
  EXPECT_EQ(Vector3::Dot(a, b), 12.0f);
  ExpectExact(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  ExpectExact(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
  ExpectExact(Vector3::Cross(a, b), {27, 6, -13});
  EXPECT_TRUE((Vector2(1, 2) + Vector2(3, 4)).ExactlyEquals({4, 6}));
  EXPECT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11.0f);
}

TEST(VectorTest, MagnitudeAndDistance) {
  Vector3 v(2, 3, 6);
  EXPECT_EQ(v.SqrMagnitude(), 49.0f);
  EXPECT_EQ(v.Magnitude(), 7.0f);
  EXPECT_EQ(Vector3::Distance({1, 1, 1}, {3, 4, 7}), 7.0f);
  EXPECT_EQ(Vector3::SqrDistance({1, 1, 1}, {3, 4, 7}), 49.0f);
  EXPECT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
  EXPECT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
}

TEST(VectorTest, NormalizedKeepsTinyVectorsAtZero) {
  ExpectExact(Vector3(0, 0, 5).Normalized(), {0, 0, 1});
  EXPECT_NEAR(Vector3(1, 2, 3).Normalized().Magnitude(), 1.0f, 1e-6f);
  ExpectExact(Vector3::Zero().Normalized(), Vector3::Zero());
  ExpectExact(Vector3(9.9e-6f, 0, 0).Normalized(), Vector3::Zero());  // magnitude not above 1e-5
  ExpectExact(Vector3(0, 1.01e-5f, 0).Normalized(), {0, 1, 0});
  EXPECT_TRUE(Vector2(1e-6f, 0).Normalized().ExactlyEquals(Vector2::Zero()));
  EXPECT_TRUE(Vector2(0, -3).Normalized().ExactlyEquals({0, -1}));
}

TEST(VectorTest, EqualityIsTheReplicatedRule) {
  Vector3 a(1, 2, 3);
  // Squared distance just under and just over the threshold.
  EXPECT_TRUE(a == Vector3(1, 2, 3 + 9e-6f));
  EXPECT_FALSE(a == Vector3(1, 2, 3 + 2e-5f));
  EXPECT_TRUE(a != Vector3(1, 2, 3 + 2e-5f));
  EXPECT_FALSE(a.ExactlyEquals(Vector3(1, 2, 3 + 9e-6f)));
  EXPECT_TRUE(Vector3::Zero() == Vector3(0, 0, 9e-6f));
  EXPECT_FALSE(Vector3::Zero() == Vector3(0, 0, 1.1e-5f));
  EXPECT_TRUE(Vector2(0, 0) == Vector2(9e-6f, 0));
  EXPECT_FALSE(Vector2(0, 0) == Vector2(1.1e-5f, 0));
}

TEST(VectorTest, LerpClampsAndLerpUnclampedDoesNot) {
  Vector3 a(0, 10, -4), b(10, 20, 4);
  ExpectExact(Vector3::Lerp(a, b, 0.5f), {5, 15, 0});
  ExpectExact(Vector3::Lerp(a, b, 2), b);
  ExpectExact(Vector3::Lerp(a, b, -1), a);
  ExpectExact(Vector3::LerpUnclamped(a, b, 2), {20, 30, 12});
  ExpectExact(Vector3::LerpUnclamped(a, b, -1), {-10, 0, -12});
  EXPECT_TRUE(Vector2::Lerp({0, 0}, {2, 4}, 1.5f).ExactlyEquals({2, 4}));
  EXPECT_TRUE(Vector2::LerpUnclamped({0, 0}, {2, 4}, 1.5f).ExactlyEquals({3, 6}));
}

TEST(VectorTest, MoveTowardsStepsAndLandsExactly) {
  ExpectExact(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3});
  ExpectExact(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 5), {0, 3, 4});
  ExpectExact(Vector3::MoveTowards({0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, 100), {0.4f, 0.5f, 0.6f});
  ExpectExact(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), {1, 1, 1});
  // A negative step moves away.
  ExpectExact(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, -2), {0, 0, -2});
  EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {6, 8}, 5).ExactlyEquals({3, 4}));
  EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {6, 8}, 50).ExactlyEquals({6, 8}));
}

}  // namespace
}  // namespace platform
