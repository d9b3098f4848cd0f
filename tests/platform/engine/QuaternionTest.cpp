/*
 * Pins down how Quaternion builds, combines and converts rotations, in degrees and in a
 * left-handed space where yaw turns forward to right. Most tests turn a known vector, or build one
 * rotation in two ways, and compare through ExpectNear or SameRotation, which allow for float
 * rounding. ExactlyEquals is kept for results that must come out without rounding, such as the
 * identity returned for input that has no direction. The tests share no state, so they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Quaternion.h"

namespace platform {
namespace {

// Same rotation (either sign), to within a few float roundings.
bool SameRotation(Quaternion a, Quaternion b) {
  // For unit quaternions the dot is the cosine of half the angle between them, so this passes
  // rotations up to about 0.51° apart. Inputs must have unit length, since longer ones would
  // inflate the dot. The fabs accepts q and -q as the same turn.
  return std::fabs(Quaternion::Dot(a, b)) > 0.99999f;
}

// The tolerance is absolute and applies per component, so callers with larger vectors or angles
// must pass a wider one.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionTest, DefaultIsIdentity) {
  EXPECT_TRUE(Quaternion().ExactlyEquals(Quaternion::Identity()));
  EXPECT_TRUE(Quaternion::Identity().ExactlyEquals({0, 0, 0, 1}));
  // Turning by the identity must not add rounding, hence the exact comparison.
  EXPECT_TRUE((Quaternion::Identity() * Vector3(1, 2, 3)).ExactlyEquals({1, 2, 3}));
  EXPECT_TRUE(Quaternion::Euler(0, 0, 0).ExactlyEquals(Quaternion::Identity()));
}

TEST(QuaternionTest, EulerTurnsTheLeftHandedAxes) {
  // Yaw +90 turns forward to right, pitch +90 turns forward down, roll +90 turns right up.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  // Half a turn about the vertical axis negates x and z and leaves y alone.
  ExpectNear(Quaternion::Euler(0, 180, 0) * Vector3(1, 2, 3), {-1, 2, -3});
  ExpectNear(Quaternion::Euler(Vector3(0, -90, 0)) * Vector3::Forward(), Vector3::Left());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  // The right factor acts first, so the 50° roll written last is applied first, then the 40°
  // pitch, then the 30° yaw. Euler takes the same angles in x, y, z order: 40, 30, 50.
  Quaternion composed = Quaternion::AngleAxis(30, Vector3::Up()) * Quaternion::AngleAxis(40, Vector3::Right()) *
                        Quaternion::AngleAxis(50, Vector3::Forward());
  EXPECT_TRUE(SameRotation(Quaternion::Euler(40, 30, 50), composed));
  Vector3 p(0.3f, -1.2f, 2.0f);
  // The same order spelled out through nested single-axis turns of a point, so this check does not
  // rely on the quaternion product.
  Vector3 stepwise = Quaternion::Euler(0, 30, 0) * (Quaternion::Euler(40, 0, 0) * (Quaternion::Euler(0, 0, 50) * p));
  ExpectNear(Quaternion::Euler(40, 30, 50) * p, stepwise);
}

TEST(QuaternionTest, EulerAnglesRoundTripInto0To360) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // Negative angles come back with 360 added, so -10 reads 350. A pitch past 90 has a second
  // spelling: 120 comes back as pitch 60 with yaw and roll both turned by 180.
  const Case cases[] = {
      {{10, 20, 30}, {10, 20, 30}},     {{0, 90, 0}, {0, 90, 0}},      {{-10, -20, -30}, {350, 340, 330}},
      {{45, 200, 300}, {45, 200, 300}}, {{0, 360, 0}, {0, 0, 0}},      {{80, 0, 170}, {80, 0, 170}},
      {{0, 0, -90}, {0, 0, 270}},       {{120, 0, 0}, {60, 180, 180}}, {{-85, 10, 5}, {275, 10, 5}},
  };
  for (const Case& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    for (float angle : {e.x, e.y, e.z}) {
      EXPECT_GE(angle, 0.0f);
      // The upper bound is strict. A tiny negative angle plus 360 rounds to exactly 360 in float,
      // so wrapping has to catch that case as well.
      EXPECT_LT(angle, 360.0f);
    }
    // Floats near 350 are about 3e-5 apart, which is wider than the default tolerance. An expected
    // 0 must come back near 0, as 359.999 would fail here.
    ExpectNear(e, c.out, 2e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
  }
}

TEST(QuaternionTest, EulerAnglesAtGimbalLockKeepTheRotation) {
  // With pitch at ±90, yaw and roll turn about the same line, so only their combination is fixed.
  // (90, 30, 20) is the same rotation as (90, 10, 0), and (-90, 30, 20) the same as (-90, 50, 0).
  for (Vector3 in : {Vector3(90, 30, 20), Vector3(-90, 30, 20), Vector3(90, 0, 0), Vector3(270, 45, 0)}) {
    Vector3 e = Quaternion::Euler(in).EulerAngles();
    // The convention at the lock is to fold roll into yaw and report roll as exactly 0.
    EXPECT_EQ(e.z, 0.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(in))) << e.x << " " << e.y;
  }
}

TEST(QuaternionTest, AngleAxis) {
  ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
  // The axis length must not matter, so (0, 5, 0) acts like the unit up vector.
  ExpectNear(Quaternion::AngleAxis(90, Vector3(0, 5, 0)) * Vector3::Forward(), Vector3::Right());
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(37, Vector3::Right()), Quaternion::Euler(37, 0, 0)));
  // A zero axis gives no direction to turn about, so the angle is ignored.
  EXPECT_TRUE(Quaternion::AngleAxis(45, Vector3::Zero()).ExactlyEquals(Quaternion::Identity()));
  // A third of a turn about the diagonal cycles the axes, taking x to y.
  ExpectNear(Quaternion::AngleAxis(120, Vector3(1, 1, 1)) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionTest, CompositionAppliesTheRightFactorFirst) {
  // The two rotations mix different axes and so do not commute, which lets the point check below
  // tell a * b from b * a.
  Quaternion a = Quaternion::Euler(10, 70, -20), b = Quaternion::Euler(-35, 5, 60);
  Vector3 p(1, -2, 0.5f);
  ExpectNear((a * b) * p, a * (b * p));
  // Turns about one axis simply add, 30 + 60 = 90, whichever factor goes first.
  EXPECT_TRUE(SameRotation(Quaternion::Euler(0, 30, 0) * Quaternion::Euler(0, 60, 0), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  Quaternion q = Quaternion::Euler(33, -71, 12);
  Vector3 p(4, 5, -6);
  // Two rotations of a vector with components up to 6 gather more rounding than one turn of a unit
  // vector, so the tolerance is ten times the default.
  ExpectNear(q.Inverse() * (q * p), p, 1e-4f);
  EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity()));
}

TEST(QuaternionTest, NormalizedAndDot) {
  // The length is sqrt(8), so both nonzero components become 2 / 2.828 = 0.7071.
  Quaternion q = Quaternion(0, 2, 0, 2).Normalized();
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
  EXPECT_NEAR(q.y, std::sqrt(0.5f), 1e-6f);
  // A zero quaternion cannot be divided by its length, so the identity stands in for it.
  EXPECT_TRUE(Quaternion(0, 0, 0, 0).Normalized().ExactlyEquals(Quaternion::Identity()));
  // 5 + 12 + 21 + 32 = 70. These small whole numbers are exact in float, so no tolerance is
  // needed.
  EXPECT_EQ(Quaternion::Dot({1, 2, 3, 4}, {5, 6, 7, 8}), 70.0f);
}

TEST(QuaternionTest, EqualityIsTheReplicatedRule) {
  // Checked at build time because the cases below depend on it: the threshold corresponds to about
  // 0.16° between rotations, which falls between the 0.1° and 0.2° neighbours.
  static_assert(Quaternion::DOT_EQUALITY_THRESHOLD == 0.999999f);
  Quaternion q = Quaternion::Euler(0, 40, 0);
  // Dot = cos(half the angle between): 0.1° apart gives 0.99999962, 0.2° gives 0.99999848.
  EXPECT_TRUE(q == Quaternion::Euler(0, 40.1f, 0));
  EXPECT_FALSE(q == Quaternion::Euler(0, 40.2f, 0));
  EXPECT_TRUE(q != Quaternion::Euler(0, 40.2f, 0));
  // The opposite sign is the same rotation but not "equal", as the engine's rule has it.
  EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
  // ExactlyEquals ignores the threshold and refuses the 0.1° neighbour that == accepts above.
  EXPECT_FALSE(q.ExactlyEquals(Quaternion::Euler(0, 40.1f, 0)));
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 70, 0)), 60.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 180)), 180.0f, 1e-3f);
  // The result must be exactly 0 although the dot of a rounded quaternion with itself can miss 1
  // by a bit. One float step below 1 would give about 0.04° through acos, and a value above 1
  // would give NaN.
  EXPECT_EQ(Quaternion::Angle(Quaternion::Euler(5, 6, 7), Quaternion::Euler(5, 6, 7)), 0.0f);
  Quaternion q = Quaternion::Euler(5, 6, 7);
  // Angle treats q and -q as one rotation, unlike the == operator.
  EXPECT_EQ(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0.0f);
}

TEST(QuaternionTest, FromToRotation) {
  ExpectNear(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Forward(), Vector3::Right());
  EXPECT_TRUE(
      SameRotation(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 90, 0)));
  // Neither vector has unit length, and the two lengths differ. Just the directions count, so both
  // sides are normalized before comparing.
  Vector3 from(1, 2, 3), to(-3, 0.5f, 2);
  ExpectNear(Quaternion::FromToRotation(from, to) * from.Normalized(), to.Normalized());
  // Vectors that differ in length alone need no turn, and the result must be the identity without
  // rounding.
  EXPECT_TRUE(Quaternion::FromToRotation(from, from * 4).ExactlyEquals(Quaternion::Identity()));
  EXPECT_TRUE(Quaternion::FromToRotation(Vector3::Zero(), to).ExactlyEquals(Quaternion::Identity()));
  // Opposite directions: some half turn, which still maps from onto to.
  for (Vector3 v : {Vector3::Up(), Vector3::Right(), Vector3(1, -2, 0.5f)}) {
    // Many perpendicular axes would serve for a half turn, so the test checks where v lands and
    // the 180° angle, not the axis chosen.
    Quaternion half = Quaternion::FromToRotation(v, -v);
    ExpectNear(half * v.Normalized(), -v.Normalized());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), half), 180.0f, 1e-3f);
  }
}

TEST(QuaternionTest, LookRotation) {
  // This uses ==, which is sensitive to sign, so the result must also have the identity's sign.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::Forward()) == Quaternion::Identity());
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
  // Down is parallel to the default up, which leaves the roll open. The expected answer is a plain
  // pitch of 90 with no yaw.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Down()), Quaternion::Euler(90, 0, 0)));
  // These two are not perpendicular (their dot is 0.4 - 1 + 0.3 = -0.3), so both cannot be met
  // exactly. Forward is matched in full and up just settles the roll.
  Vector3 forward(2, -1, 3), up(0.2f, 1, 0.1f);
  Quaternion q = Quaternion::LookRotation(forward, up);
  ExpectNear(q * Vector3::Forward(), forward.Normalized());
  // The rotated up lies in the plane of forward and up, on up's side.
  Vector3 rotatedUp = q * Vector3::Up();
  EXPECT_NEAR(Vector3::Dot(rotatedUp, Vector3::Cross(up, forward).Normalized()), 0.0f, 1e-5f);
  // The plane check above would also accept an upside-down result, which this rules out.
  EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
  // Rolled by the up vector.
  ExpectNear(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Up(), Vector3::Right());
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()).ExactlyEquals(Quaternion::Identity()));
  // Up parallel to forward still faces forward.
  ExpectNear(Quaternion::LookRotation(Vector3(0, 3, 0)) * Vector3::Forward(), Vector3::Up());
}

TEST(QuaternionTest, LerpAndSlerpEndsMidpointAndShortWay) {
  Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0), a));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 1), b));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // The parameter is clamped, so 7 acts as 1 and -7 as 0 instead of turning past the ends.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 7), b));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -7), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // A third of the way separates the two methods: a normalized straight blend would reach about
  // 29.3° of yaw, far enough from 30° for SameRotation to refuse it. At the midpoint both agree.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f / 3), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
  // b given with the other sign: still the 45° midpoint, not the long way round.
  Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  // a and negB have a negative dot, so one must be negated before blending. Without that the
  // midpoint would face a yaw of 225°.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
  // From 350° to 10° of yaw passes through 0°.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f), a));
  // A straight blend of two different unit quaternions is shorter than 1, so Lerp has to normalize
  // its result.
  Quaternion l = Quaternion::Lerp(Quaternion::Euler(10, 20, 30), Quaternion::Euler(-40, 80, 5), 0.3f);
  EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace platform
