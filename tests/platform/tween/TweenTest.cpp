/*
 * Steps single tweens through simulated frames and checks value, state and callbacks after the
 * steps. A tween reads its start through a getter, writes through a setter or to a transform, and
 * advances when the fixture plays a frame; the returned handle configures it, queries it or kills
 * it. The fixture's value and journal record what a tween wrote and which completions ran. Handles
 * may be dropped, since a tween goes on running without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {
namespace {

// Frames of a quarter second, exact in binary, so positions compare exactly.
constexpr double FRAME = 0.25;

class TweenTest : public ::testing::Test {
 protected:
  // Tweens made here drive the same member, so tests that run a second tween beside one give it a
  // variable of its own.
  Tween FloatTween(float end, float duration) {
    return To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(FRAME);
  }

  platform::testing::DeviceFixture fixture;
  float value = 0;
  std::vector<std::string> journal;
};

TEST_F(TweenTest, AdvancesOnScaledTimeAndCompletesOnceAtItsEnd) {
  auto tween = FloatTween(1, 1).OnComplete([this] { journal.push_back("done"); });
  Frames(1);
  EXPECT_EQ(value, 0.25f);
  Frames(2);
  EXPECT_EQ(value, 0.75f);
  EXPECT_TRUE(tween.IsActive());
  // Runs to 1.5 seconds, past the end at 1: the value stops exactly on 1 and the later frames must
  // not repeat the callback.
  Frames(3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"done"});
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroHoldsScaledTweensAndNotIndependentOnes) {
  float unscaled = 0;
  FloatTween(1, 1);
  auto independent =
      To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  fixture.device.GetTime().SetTimeScale(0);
  Frames(2);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(unscaled, 0.5f);
  // Scale 2 turns one frame into half a second for the scaled tween; the independent one still
  // gains 0.25 and reaches 0.75.
  fixture.device.GetTime().SetTimeScale(2);
  Frames(1);
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(unscaled, 0.75f);
  EXPECT_TRUE(independent.IsIndependentUpdate());
}

TEST_F(TweenTest, TheGlobalDefaultAppliesToTweensCreatedAfterIt) {
  auto before = FloatTween(1, 1);
  // Only tweens created from here on take the default; SetUpdate on a single tween overrides it
  // again.
  TweenManager::Current().SetDefaultIndependentUpdate(true);
  auto after = FloatTween(1, 1);
  EXPECT_FALSE(before.IsIndependentUpdate());
  EXPECT_TRUE(after.IsIndependentUpdate());
  EXPECT_FALSE(after.SetUpdate(false).IsIndependentUpdate());
}

TEST_F(TweenTest, ZeroDurationAppliesItsEndAtTheFirstUpdateEvenWhenTimeStands) {
  value = 0.7f;
  fixture.device.GetTime().SetTimeScale(0);
  auto tween = FloatTween(0, 0).OnComplete([this] { journal.push_back("done"); });
  EXPECT_EQ(value, 0.7f);  // nothing happens before the frame
  Frames(1);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
  FloatTween(10, 1).SetDelay(0.5f);
  Frames(1);
  value = 2;  // changed during the delay: the tween starts from here
  Frames(1);
  EXPECT_EQ(value, 2.0f);
  // The delay used up the first two frames. Half of the second-long move from 2 to 10 gives 2 + 8
  // * 0.5 = 6.
  Frames(2);
  EXPECT_EQ(value, 6.0f);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndInfiniteLoopsNeverComplete) {
  struct Case {
    int loops;
    LoopType type;
    std::vector<float> expected;  // after each frame
    bool completes;
  };
  // One loop lasts two frames. At an inner loop end Restart already shows the rewound 0, but after
  // its last loop it rests at 1; a Yoyo of two loops rests at its start, 0.
  const Case cases[] = {
      {2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, true},
      {2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, true},
      {INFINITE_LOOPS, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}, false},
      {2147483647, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f}, false},
  };
  for (const auto& c : cases) {
    value = 0;
    int completions = 0;
    auto tween = FloatTween(1, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      fixture.Frame(FRAME);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.expected) << "loops " << c.loops;
    EXPECT_EQ(completions, c.completes ? 1 : 0) << "loops " << c.loops;
    // The callback refers to completions, which ends with this pass, and an endless tween would go
    // on writing value during the next case.
    tween.Kill();
  }
}

TEST_F(TweenTest, AKilledTweenStopsWhereItIsWithoutCallbacks) {
  int updates = 0;
  auto tween = FloatTween(1, 1).OnUpdate([&] { ++updates; }).OnComplete([this] { journal.push_back("done"); });
  Frames(1);
  tween.Kill();
  tween.Kill();
  Frames(8);
  EXPECT_EQ(value, 0.25f);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  auto a = SceneObject::Create("A");
  auto b = SceneObject::Create("B");
  auto moveA = Move(a->GetTransform(), {4, 0, 0}, 1).SetEase(Ease::Linear);
  auto scaleA = Scale(a->GetTransform(), 2.0f, 1).SetEase(Ease::Linear);
  auto moveB =
      Move(b->GetTransform(), {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([this] { journal.push_back("b"); });
  Frames(1);
  EXPECT_EQ(TweenManager::Current().KillTweensOf(a->GetTransform()), 2);
  Frames(4);
  EXPECT_EQ(a->GetTransform().Position().x, 1.0f);
  EXPECT_EQ(b->GetTransform().Position().x, 4.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"b"});
  EXPECT_FALSE(moveA.IsActive());
  EXPECT_FALSE(scaleA.IsActive());
}

TEST_F(TweenTest, ATargetTheEngineDoesNotOwnStillServesKillByTarget) {
  // Made directly rather than by the engine; it must neither count as destroyed, which would drop
  // the tween, nor be missed by KillTweensOf.
  Object plain;
  auto tween = FloatTween(1, 1).SetTarget(plain);
  Frames(1);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(TweenManager::Current().IsTweening(plain));
  EXPECT_EQ(TweenManager::Current().KillTweensOf(plain), 1);
  EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedIsDroppedSilently) {
  auto object = SceneObject::Create("Gone");
  auto tween = LocalMoveX(object->GetTransform(), 4, 1).OnComplete([this] { journal.push_back("done"); });
  Frames(1);
  platform::Destroy(object);
  Frames(1);  // destruction lands at the end of this frame
  // Read after that frame, because the tween may still move the object before the destruction
  // lands. The reference held by the test keeps the transform readable.
  float x = object->GetTransform().LocalPosition().x;
  Frames(8);
  EXPECT_EQ(object->GetTransform().LocalPosition().x, x);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 0);
}

TEST_F(TweenTest, ZRotationGoesTheShortWayOrBeyondAFullTurn) {
  auto object = SceneObject::Create("Phone");
  Transform& t = object->GetTransform();
  t.SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is 20 degrees upward across 360, so half the time ends at 0.
  LocalRotateZ(t, 10, 1).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_NEAR(t.LocalEulerAngles().z, 0, 1e-3);  // through 0, not back through 180
  Frames(2);
  EXPECT_NEAR(t.LocalEulerAngles().z, 10, 1e-3);

  t.SetLocalEulerAngles({0, 0, 0});
  std::vector<float> angles;
  // FastBeyond360 keeps the full 720 degrees: 180 per frame, read back as 180, 0, 180.
  LocalRotateZ(t, 720, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
    angles.push_back(t.LocalEulerAngles().z);
  });
  Frames(4);
  ASSERT_EQ(angles.size(), 4u);
  EXPECT_NEAR(angles[0], 180, 1e-3);  // a quarter of two turns
  EXPECT_NEAR(angles[1], 0, 1e-3);
  EXPECT_NEAR(angles[2], 180, 1e-3);
}

TEST_F(TweenTest, PunchShakesAroundTheStartAndEndsOnIt) {
  auto object = SceneObject::Create("Marker");
  Transform& t = object->GetTransform();
  t.SetLocalScale({2, 2, 2});
  bool moved = false;
  PunchScale(t, {0.3f, 0.1f, 0}, 1, 3, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
    moved = moved || !(t.LocalScale() == Vector3(2, 2, 2));
  });
  Frames(4);
  EXPECT_TRUE(moved);
  // The shake has to cancel out completely; a residue would add up over repeated punches.
  EXPECT_TRUE(t.LocalScale().ExactlyEquals({2, 2, 2}));
}

TEST_F(TweenTest, ColoursAndAlphaTween) {
  Color color = Color::White();
  ToAlpha([&] { return color; }, [&](Color c) { color = c; }, 0.0f, 1).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_TRUE(color.ExactlyEquals({1, 1, 1, 0.5f}));
  Color other = Color::Black();
  To([&] { return other; }, [&](Color c) { other = c; }, Color::White(), 1).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_TRUE(other.ExactlyEquals({0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(TweenTest, BadTimingsAreLoggedAndReplaced) {
  // Three bad settings, three errors: the negative duration becomes 0, and neither the delay nor
  // the loop count keeps the end value from arriving in the first frame.
  auto tween = FloatTween(1, -1).SetDelay(-2).SetLoops(0);
  EXPECT_EQ(tween.Duration(), 0.0f);
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 3);
  Frames(1);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndOtherTweensGoOn) {
  // Finishes and throws in the first frame; the tween created after it must still get its 0.25 of
  // 0.5 seconds in that frame.
  FloatTween(1, 0.25f).OnComplete([] { throw std::runtime_error("broken"); });
  float other = 0;
  To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(other, 0.5f);
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Exception), 1);
}

TEST_F(TweenTest, TweensCreatedByACallbackStartInTheNextFrame) {
  float second = 0;
  // The new tween refers to second in the test body, not to anything inside the callback, so its
  // references stay valid after the callback returns.
  FloatTween(1, 0.25f).OnComplete(
      [&] { To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear); });
  Frames(1);
  EXPECT_EQ(second, 0.0f);
  Frames(1);
  EXPECT_EQ(second, 0.25f);
}

}  // namespace
}  // namespace platform::tween
