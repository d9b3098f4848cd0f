/*
 * Plays sequences of float and transform tweens frame by frame and compares the values and the
 * order of callbacks with a hand-made timeline. Track builds a tween that writes a fixture
 * variable and notes its name in the journal on completion; Frames moves the simulated device
 * forward in quarter seconds. The checks after a Frames call therefore see one settled point of
 * the timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace platform::tween {
namespace {

// A quarter second is exact in binary, which lets the tests compare floats with EXPECT_EQ.
constexpr double FRAME = 0.25;

class SequenceTest : public ::testing::Test {
 protected:
  // The getter and setter keep a reference to the variable, so it has to outlive the tween. Linear
  // easing makes the value a plain fraction of the elapsed time.
  Tween Track(float& variable, float end, float duration, const std::string& name) {
    return To([&variable] { return variable; }, [&variable](float v) { variable = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { journal.push_back(name); });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) fixture.Frame(FRAME);
  }

  platform::testing::DeviceFixture fixture;
  float a = 0;
  float b = 0;
  float c = 0;
  std::vector<std::string> journal;
};

TEST_F(SequenceTest, AppendJoinIntervalInsertAndCallbacksFollowOneTimeline) {
  // a: 0..0.5, b joins a: 0..1, interval to 1.5, callback at 1.5, c: 1.5..2, inserted callback at 0.25.
  auto sequence = MakeSequence()
                      .Append(Track(a, 1, 0.5f, "a"))
                      .Join(Track(b, 1, 1, "b"))
                      .AppendInterval(0.5f)
                      .AppendCallback([this] { journal.push_back("cb"); })
                      .Append(Track(c, 1, 0.5f, "c"))
                      .InsertCallback(0.25, [this] { journal.push_back("early"); });
  sequence.OnComplete([this] { journal.push_back("sequence"); });
  EXPECT_EQ(sequence.Duration(), 2.0f);

  Frames(1);
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0.25f);
  EXPECT_EQ(journal, std::vector<std::string>{"early"});
  // Time is now 1.0: a and b are done, and the interval until 1.5 holds c at 0.
  Frames(3);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 0.0f);
  Frames(3);
  EXPECT_EQ(c, 0.5f);
  Frames(1);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"early", "a", "b", "cb", "c", "sequence"}));
}

TEST_F(SequenceTest, ATweenTakesItsStartWhenTheSequenceReachesIt) {
  // The second move ends at 0, the value a has now. Taking its start here instead of on its turn
  // would make it a move from 0 to 0.
  auto sequence = MakeSequence().Append(Track(a, 4, 0.5f, "there")).Append(Track(a, 0, 0.5f, "back"));
  Frames(2);
  EXPECT_EQ(a, 4.0f);
  Frames(1);
  EXPECT_EQ(a, 2.0f);  // halfway from 4, where the first move left it
  Frames(1);
  EXPECT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayTheTimeline) {
  // The bobbing finger: to the end position and back, repeated forever.
  auto finger = SceneObject::Create("Finger");
  Transform& t = finger->GetTransform();
  int bounces = 0;
  auto sequence = MakeSequence()
                      .Append(LocalMove(t, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
                      .Append(LocalMove(t, {0, 0, 0}, 0.5f).SetEase(Ease::Linear))
                      .AppendCallback([&] { ++bounces; });
  // One pass lasts four frames, so nine frames make two full passes plus one step; hence two
  // bounces and a sequence that is still active.
  sequence.SetLoops(2147483647);
  std::vector<float> xs;
  for (int i = 0; i < 9; ++i) {
    fixture.Frame(FRAME);
    xs.push_back(t.LocalPosition().x);
  }
  EXPECT_EQ(xs, (std::vector<float>{1, 2, 1, 0, 1, 2, 1, 0, 1}));
  EXPECT_EQ(bounces, 2);
  EXPECT_TRUE(sequence.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackward) {
  auto sequence = MakeSequence().Append(Track(a, 1, 0.5f, "a")).Append(Track(b, 1, 0.5f, "b"));
  // The second pass mirrors the first in order as well as in value: b falls back to 0 before a
  // starts to.
  sequence.SetLoops(2, LoopType::Yoyo);
  std::vector<std::pair<float, float>> seen;
  for (int i = 0; i < 8; ++i) {
    fixture.Frame(FRAME);
    seen.emplace_back(a, b);
  }
  const std::vector<std::pair<float, float>> expected = {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1},
                                                         {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}};
  EXPECT_EQ(seen, expected);
}

TEST_F(SequenceTest, KillingASequenceRunsNoCallbackOfItOrItsTweens) {
  auto sequence = MakeSequence()
                      .Append(Track(a, 1, 0.5f, "a"))
                      .AppendCallback([this] { journal.push_back("cb"); })
                      .Append(Track(b, 1, 0.5f, "b"));
  sequence.OnComplete([this] { journal.push_back("sequence"); });
  Frames(1);
  // Killed at 0.25, halfway through the first tween: a keeps 0.5 and b never starts.
  sequence.Kill();
  Frames(8);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(SequenceTest, KillByTargetReachesIntoSequences) {
  auto object = SceneObject::Create("Widget");
  auto sequence = MakeSequence()
                      .Append(Scale(object->GetTransform(), 2.0f, 0.5f).SetEase(Ease::Linear))
                      .Append(Track(a, 1, 0.5f, "a"));
  Frames(1);
  // Removes only the scale, which stays at 1.5 after half its way from 1 to 2; the rest of the
  // sequence plays on and completes.
  TweenManager::Current().KillTweensOf(object->GetTransform());
  Frames(4);
  EXPECT_EQ(object->GetTransform().LocalScale().x, 1.5f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_TRUE(sequence.IsComplete());
}

TEST_F(SequenceTest, MisplacedTweensAreRefusedWithAReason) {
  auto started = Track(a, 1, 1, "started");
  Frames(1);
  auto forever = Track(b, 1, 1, "forever").SetLoops(INFINITE_LOOPS);
  auto sequence = MakeSequence().Append(started).Append(forever);
  auto owned = Track(c, 1, 1, "owned");
  MakeSequence().Append(owned);
  sequence.Append(owned);
  // Refused are a tween that already ran a frame, one without an end, and one owned by another
  // sequence: three errors, and the duration stays 0.
  EXPECT_EQ(sequence.Duration(), 0.0f);
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 3);
  Frames(1);
  sequence.Append(Track(c, 1, 1, "late"));
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "already started"));
}

}  // namespace
}  // namespace platform::tween
