/*
 * Pins down how keyframe curves are evaluated: a cubic Hermite segment between neighbouring keys,
 * the end values held outside the key range, and a step where a tangent is infinite. Curves come
 * from the factory functions or from raw keys, whose four numbers are time, value, incoming
 * tangent and outgoing tangent. Expected values are worked out by hand, and are compared exactly
 * where no rounding is expected.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/engine/AnimationCurve.h"

namespace platform {
namespace {

TEST(AnimationCurveTest, EmptyAndSingleKey) {
  // Without keys the result is 0; a single key gives its value at any time, whatever its tangents.
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
  AnimationCurve single({Keyframe{0.5f, 7, 1, 1}});
  EXPECT_EQ(single.Evaluate(-10), 7.0f);
  EXPECT_EQ(single.Evaluate(0.5f), 7.0f);
  EXPECT_EQ(single.Evaluate(10), 7.0f);
}

TEST(AnimationCurveTest, LinearHitsEndsMidpointAndClampsOutside) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_EQ(curve.Evaluate(0), 0.0f);
  EXPECT_EQ(curve.Evaluate(0.5f), 0.5f);
  EXPECT_EQ(curve.Evaluate(1), 1.0f);
  EXPECT_EQ(curve.Evaluate(-3), 0.0f);
  EXPECT_EQ(curve.Evaluate(3), 1.0f);
  for (int i = 0; i <= 16; ++i) {
    float t = static_cast<float>(i) / 16;
    EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f) << t;
  }
  AnimationCurve falling = AnimationCurve::Linear(2, 10, 4, 0);
  // The slope is -10 over 2 units, so half a unit in gives 10 - 2.5 = 7.5.
  EXPECT_NEAR(falling.Evaluate(2.5f), 7.5f, 1e-5f);
  EXPECT_EQ(falling.Evaluate(4), 0.0f);
}

TEST(AnimationCurveTest, EaseInOutIsFlatAtTheEndsAndSymmetric) {
  AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_EQ(curve.Evaluate(0), 0.0f);
  EXPECT_EQ(curve.Evaluate(0.5f), 0.5f);
  EXPECT_EQ(curve.Evaluate(1), 1.0f);
  // Smoothstep: 3t² − 2t³.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(0.75f), 0.84375f, 1e-6f);
  EXPECT_LT(curve.Evaluate(0.01f), 0.001f);
  // Start and end fall on the same time, which leaves one key instead of a segment of zero length.
  EXPECT_EQ(AnimationCurve::EaseInOut(1, 4, 1, 9).Length(), 1u);
}

TEST(AnimationCurveTest, ConstantHoldsItsValue) {
  AnimationCurve curve = AnimationCurve::Constant(0, 1, 0.75f);
  for (float t : {-1.0f, 0.0f, 0.3f, 0.5f, 1.0f, 2.0f}) EXPECT_EQ(curve.Evaluate(t), 0.75f) << t;
}

TEST(AnimationCurveTest, HermiteUsesTheTangentsOfBothKeys) {
  // v(s) = s + s² − s³ has v(0) = 0, v(1) = 1, v'(0) = 1, v'(1) = 0.
  AnimationCurve curve({Keyframe{0, 0, 0, 1}, Keyframe{1, 1, 0, 0}});
  // 0.5 + 0.25 - 0.125 = 0.625.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.625f, 1e-6f);
  // The same shape stretched over [2, 4]: tangents are per unit time, so they scale by the span.
  AnimationCurve stretched({Keyframe{2, 0, 0, 0.5f}, Keyframe{4, 1, 0, 0}});
  // Time 3 is s = 0.5, and the tangent 0.5 times the span 2 is the 1 used above.
  EXPECT_NEAR(stretched.Evaluate(3), 0.625f, 1e-6f);
}

TEST(AnimationCurveTest, ManyKeysSortedAndEvaluatedPerSegment) {
  // The keys are passed out of time order; the constructor sorts them, which the search for a
  // segment relies on.
  AnimationCurve curve({Keyframe{1, 10, 0, 0}, Keyframe{0, 0, 0, 0}, Keyframe{2, 0, 0, 0}});
  ASSERT_EQ(curve.Length(), 3u);
  EXPECT_EQ(curve.Keys()[0].time, 0.0f);
  EXPECT_EQ(curve.Keys()[2].time, 2.0f);
  EXPECT_EQ(curve.Evaluate(1), 10.0f);
  EXPECT_EQ(curve.Evaluate(0.5f), 5.0f);
  EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
  curve.AddKey({3, 4, 0, 0});
  // Goes in at the front: AddKey keeps the order too, rather than appending.
  curve.AddKey({-1, 4, 0, 0});
  EXPECT_EQ(curve.Keys().front().time, -1.0f);
  EXPECT_EQ(curve.Evaluate(3), 4.0f);
  // Halfway between the keys (2, 0) and (3, 4), both with flat tangents, hence 2.
  EXPECT_EQ(curve.Evaluate(2.5f), 2.0f);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
  constexpr float INF = std::numeric_limits<float>::infinity();
  AnimationCurve curve({Keyframe{0, 1, 0, INF}, Keyframe{1, 5, 0, 0}});
  // The left key's value holds right up to the time of the next key, where its value takes over.
  EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(curve.Evaluate(1), 5.0f);
}

TEST(AnimationCurveTest, RefusesNonFiniteTimesAndToleratesNanInput) {
  constexpr float NAN_VALUE = std::numeric_limits<float>::quiet_NaN();
  // A time that is not finite can't be placed among sorted keys, so constructor and AddKey both
  // refuse it.
  EXPECT_THROW(AnimationCurve({Keyframe{NAN_VALUE, 0, 0, 0}}), std::invalid_argument);
  AnimationCurve curve = AnimationCurve::Linear(0, 3, 1, 4);
  EXPECT_THROW(curve.AddKey({std::numeric_limits<float>::infinity(), 0, 0, 0}), std::invalid_argument);
  // A NaN time is no error when evaluating: it yields the first key's value.
  EXPECT_EQ(curve.Evaluate(NAN_VALUE), 3.0f);
}

}  // namespace
}  // namespace platform
