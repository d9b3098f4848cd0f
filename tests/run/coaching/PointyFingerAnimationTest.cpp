/*
 * Checks the travel, the angle and the timing of a pointing finger on a simulated device. A case
 * places a target, builds the finger from the fixture's config, calls Init and then Animate, and
 * steps quarter-second frames to sample the pointer's local position. The second test stops the
 * finger in mid-travel, moves the target and animates again, so the end must be worked out anew at
 * that call.
 */
#include <gtest/gtest.h>

#include "platform/tween/TweenManager.h"
#include "run/coaching/CoachingTestSupport.h"
#include "run/coaching/FingerAnimation.h"
#include "run/coaching/PointyFingerAnimation.h"
#include "scenes/UiBuild.h"

namespace {

using coaching::testing::CoachingFixture;

// The finger (120 × 120) starts at the origin; the target is a button of a size at an offset.
struct FingerCase {
  const char* name;
  platform::Vector3 targetPosition;
  platform::Vector2 targetSize;
  bool excludeTarget;
  platform::Vector3 end;  // half of the travel towards the target
  float angle;            // degrees about the screen axis
};

// The included target takes off only the finger's half: 500 − 60 = 440, halved to 220. When the
// two overlap, the half sizes of 60 + 50 exceed the distance of about 85.4 and the finger stays at
// the origin, yet it still turns by atan2(30, 80) ≈ 20.556 degrees.
const FingerCase FINGER_CASES[] = {
    // 500 − 60 (half the finger) − 50 (half the target) = 390, half of it.
    {"to the right, the target excluded", {500, 0, 0}, {100, 40}, true, {195, 0, 0}, 0},
    {"to the right, the target included", {500, 0, 0}, {100, 40}, false, {220, 0, 0}, 0},
    // Upwards the heights count: 400 − 60 − 20 = 320.
    {"upwards", {0, 400, 0}, {100, 40}, true, {0, 160, 0}, 90},
    {"overlapping the finger", {80, 30, 0}, {100, 100}, true, {0, 0, 0}, 20.556f},
    {"on the finger", {0, 0, 0}, {100, 100}, true, {0, 0, 0}, 0},
};

TEST(PointyFingerAnimationTest, TheFingerBobsHalfTheGapTowardsItsTargetAndBack) {
  for (const auto& row : FINGER_CASES) {
    SCOPED_TRACE(row.name);
    CoachingFixture fixture;
    auto target = UiBuild::Placed("Target", fixture.canvas, {0.5f, 0.5f}, row.targetSize);
    target->GetTransform().SetPosition(row.targetPosition);
    fixture.config.finger._excludeTargetFromDistanceCalculation = row.excludeTarget;
    auto finger =
        BuildFingerAnimation(fixture.canvas, target->GetComponent<platform::ui::RectTransform>(), fixture.config);
    finger->Init();
    finger->Animate();
    auto& pointy = *finger->_pointyFingerAnimation;
    auto& pointer = pointy._pointerImage->GetTransform();
    EXPECT_EQ(pointy.EndLocalPosition(), row.end);
    EXPECT_NEAR(pointer.EulerAngles().z, row.angle, 1e-3);
    // Out in half the duration, back in the other half, again and again.
    fixture.Seconds(0.5);
    EXPECT_EQ(pointer.LocalPosition(), row.end);
    fixture.Seconds(0.5);
    EXPECT_EQ(pointer.LocalPosition(), platform::Vector3::Zero());
    // The third sample, at 1.5 s, is what shows that the bobbing repeats.
    fixture.Seconds(0.5);
    EXPECT_EQ(pointer.LocalPosition(), row.end);
  }
}

TEST(PointyFingerAnimationTest, HidingTheFingerStopsItsBobbingAndShowingItAgainTakesTheNewPath) {
  CoachingFixture fixture;
  auto target = UiBuild::Placed("Target", fixture.canvas, {0.5f, 0.5f}, {100, 40});
  target->GetTransform().SetPosition({500, 0, 0});
  auto finger =
      BuildFingerAnimation(fixture.canvas, target->GetComponent<platform::ui::RectTransform>(), fixture.config);
  finger->Init();
  finger->Animate();
  // One frame leaves the pointer on its way out, so the later check for zero proves that Animate
  // puts it back at the start.
  fixture.Seconds(0.25);
  finger->Stop();
  EXPECT_FALSE(finger->_pointyFingerAnimation->GetSceneObject().ActiveSelf());
  EXPECT_EQ(platform::tween::TweenManager::Current().ActiveCount(), 0u);
  target->GetTransform().SetPosition({-500, 0, 0});
  finger->Animate();
  // The mirrored path: −(500 − 60 − 50) / 2 = −195.
  EXPECT_EQ(finger->_pointyFingerAnimation->EndLocalPosition(), platform::Vector3(-195, 0, 0));
  EXPECT_EQ(finger->_pointyFingerAnimation->_pointerImage->GetTransform().LocalPosition(), platform::Vector3::Zero());
}

}  // namespace
