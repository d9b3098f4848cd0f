/*
 * Pins down Evaluate, which maps a progress t to an eased value, through chosen points rather than
 * whole curves: the exact ends, known values inside, and the effect of the two optional parameters
 * on the back and elastic eases. The tests share only the list of eases and keep no state.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace platform::tween {
namespace {

constexpr Ease ALL[] = {Ease::Linear,  Ease::OutQuad, Ease::InOutQuad,  Ease::InOutSine,
                        Ease::OutBack, Ease::InBack,  Ease::OutElastic, Ease::OutBounce};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : ALL) {
    SCOPED_TRACE(ToString(ease));
    // Exact comparison is meant: progress outside 0..1 is clamped, and a finished tween has to
    // land on its end value without rounding residue.
    EXPECT_EQ(Evaluate(ease, 0), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 2), 1.0f);
    EXPECT_EQ(Evaluate(ease, 1, 1.1f, 0.2f), 1.0f);
  }
}

TEST(EaseTest, CurvesHaveTheirStandardShape) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InBack at 0.5 dips below zero: 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and OutBack
  // mirrors it as 1 + 0.0876975. OutBounce first touches 1 at t = 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InOutSine, 0.5f, 0.5f},     {Ease::OutBounce, 1 / 2.75f, 1.0f},
      {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, BackOvershootGrowsWithItsParameter) {
  float peakDefault = 0;
  float peakSmall = 0;
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.0f;
    peakDefault = std::max(peakDefault, Evaluate(Ease::OutBack, t));
    peakSmall = std::max(peakSmall, Evaluate(Ease::OutBack, t, 1.1f));
  }
  EXPECT_NEAR(peakDefault, 1.1f, 0.01f);  // the standard 10% overshoot of 1.70158
  EXPECT_GT(peakSmall, 1.0f);
  EXPECT_LT(peakSmall, peakDefault);
}

TEST(EaseTest, ElasticOscillatesWithItsPeriodAndSettles) {
  // Amplitude 1, period 0.4: the first crest (1.25) at t = 0.2, a trough (0.94) at 0.4.
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.2f, 1, 0.4f), 1.2f);
  EXPECT_LT(Evaluate(Ease::OutElastic, 0.4f, 1, 0.4f), 1.0f);
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.95f, 1, 0.4f), 1.0f, 0.01f);
  // Amplitudes below 1 count as 1.
  EXPECT_EQ(Evaluate(Ease::OutElastic, 0.3f, 0.2f, 0.4f), Evaluate(Ease::OutElastic, 0.3f, 1, 0.4f));
}

}  // namespace
}  // namespace platform::tween
