/*
 * Checks skeleton data read from JSON, the animation state that plays it on tracks, and the
 * component that moves scene objects with it. SkeletonData samples an animation into one pose per
 * bone. AnimationState advances entries, hands leftover time to the queued one and raises
 * Complete, while SkeletonAnimation plays on scaled frame time and moves the bones' objects. Apart
 * from the validation cases, the tests use the small Arm asset, so the expected numbers follow
 * from its keys and rest pose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine/EngineTestSupport.h"
#include "platform/json/Json.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/RectTransform.h"

namespace platform::testing {
namespace {

using skeleton::AnimationState;
using skeleton::SkeletonData;

// An arm that swings its hand up in 1 s, and a 0.5 s wave that slides the arm and keys nothing else.
constexpr const char* ARM = R"({
  "name": "Arm",
  "bones": [
    {"name": "arm", "x": 5, "rotation": 10, "sprite": "Arm"},
    {"name": "hand", "parent": "arm", "y": 20, "scaleX": 2}
  ],
  "animations": [
    {"name": "swing", "duration": 1, "bones": [
      {"bone": "hand", "rotate": [{"time": 0}, {"time": 0.5, "angle": 90}, {"time": 1, "angle": 30}],
       "scale": [{"time": 0.5, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 2}]}]},
    {"name": "wave", "duration": 0.5, "bones": [
      {"bone": "arm", "translate": [{"time": 0}, {"time": 0.5, "x": 10}]}]}
  ]
})";

std::shared_ptr<const SkeletonData> Arm() {
  auto data = FromJsonText<SkeletonData>(ARM);
  data.Validate();
  return std::make_shared<const SkeletonData>(data);
}

TEST(SkeletonDataTest, SamplesKeysLinearlyOverTheRestPoseAndHoldsTheEnds) {
  auto data = Arm();
  const auto& swing = *data->FindAnimation("swing");
  struct Case {
    float time, rotation, scaleX, scaleY;
  };
  // Rotation adds to the rest (0), scale multiplies it (2, 1); before the first key and after the last
  // the nearest key holds.
  for (Case c : {Case{-1, 0, 2, 1}, Case{0.25f, 45, 2, 1}, Case{0.5f, 90, 2, 1}, Case{0.75f, 60, 4, 1.5f},
                 Case{1, 30, 6, 2}, Case{7, 30, 6, 2}}) {
    // Poses come in the order of the bones: 0 is arm, 1 is hand. At 0.75 the angle is halfway from
    // 90 to 30, so 60; the x factor is halfway from 1 to 3, and that 2 times the rest scale 2
    // gives 4.
    auto pose = data->Sample(swing, c.time);
    EXPECT_FLOAT_EQ(pose[1].rotation, c.rotation) << "t=" << c.time;
    EXPECT_FLOAT_EQ(pose[1].scale.x, c.scaleX) << "t=" << c.time;
    EXPECT_FLOAT_EQ(pose[1].scale.y, c.scaleY) << "t=" << c.time;
    EXPECT_FLOAT_EQ(pose[1].position.y, 20) << "an unkeyed channel rests";
    EXPECT_FLOAT_EQ(pose[0].rotation, 10) << "an unkeyed bone rests";
  }
}

TEST(SkeletonDataTest, ValidateRefusesBrokenAssets) {
  struct Case {
    const char* what;
    const char* json;
  };
  // The text is well-formed JSON in each case; what is wrong is the meaning. A parent must come
  // before its child, names must be given and unique, a duration must be set, and key times must
  // rise and stay within it.
  for (Case c : {
           Case{"parent declared after", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})"},
           Case{"repeated bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
           Case{"unnamed bone", R"({"bones": [{}]})"},
           Case{"no duration", R"({"bones": [{"name": "a"}], "animations": [{"name": "x"}]})"},
           Case{"repeated animation",
                R"({"animations": [{"name": "x", "duration": 1}, {"name": "x", "duration": 1}]})"},
           Case{"unknown bone", R"({"animations": [{"name": "x", "duration": 1, "bones": [{"bone": "z"}]}]})"},
           Case{"keys out of order", R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
                "bones": [{"bone": "a", "rotate": [{"time": 0.5}, {"time": 0.2}]}]}]})"},
           Case{"key past the end", R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
                "bones": [{"bone": "a", "scale": [{"time": 1.5}]}]}]})"},
       }) {
    EXPECT_THROW(FromJsonText<SkeletonData>(c.json).Validate(), std::invalid_argument) << c.what;
  }
}

class AnimationStateTest : public ::testing::Test {
 protected:
  DeviceFixture fixture;  // for the log
  AnimationState state{Arm()};
  int completions = 0;
};

TEST_F(AnimationStateTest, AOneShotCompletesOnceThenTheQueuedLoopTakesOverWithTheTimeLeft) {
  auto swing = state.SetAnimation(0, "swing", false);
  swing->Complete.Subscribe([this] { ++completions; });
  auto wave = state.AddAnimation(0, "wave", true, 0);
  state.Update(0.9f);
  EXPECT_EQ(state.GetCurrent(0), swing);
  EXPECT_EQ(completions, 0);
  // 0.9 + 0.2 = 1.1 s is 0.1 s past the end of swing, and wave starts with that remainder. It
  // slides 10 in 0.5 s, so 0.1 s gives 2 over the rest x of 5.
  state.Update(0.2f);
  EXPECT_EQ(completions, 1);
  ASSERT_EQ(state.GetCurrent(0), wave);
  EXPECT_NEAR(wave->TrackTime(), 0.1f, 1e-5f);
  EXPECT_NEAR(state.Pose()[0].position.x, 5 + 2, 1e-4f) << "0.1 s into the wave";
  state.Update(5);
  EXPECT_EQ(completions, 1) << "a looping entry never completes";
  // Track time keeps counting across passes; animation time wraps at the duration, so 5.1 s falls
  // 0.1 s into a pass.
  EXPECT_NEAR(wave->AnimationTime(), std::fmod(5.1f, 0.5f), 1e-4f);
}

TEST_F(AnimationStateTest, AnEndedOneShotHoldsItsLastPoseAndAReplacedOneNeverCompletes) {
  state.SetAnimation(0, "swing", false)->Complete.Subscribe([this] { ++completions; });
  state.Update(3);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(state.Pose()[1].rotation, 30);
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "swing");

  state.SetAnimation(0, "swing", false)->Complete.Subscribe([this] { ++completions; });
  state.Update(0.5f);
  // Replaced halfway, at 0.5 of 1 s. The 3 s that follow go to wave, so the first swing's
  // completion stays the only one counted.
  state.SetAnimation(0, "wave", false);
  state.Update(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(AnimationStateTest, AnEntryQueuedAfterALoopStartsAtTheEndOfItsPassAfterTheDelay) {
  state.SetAnimation(0, "wave", true);
  state.Update(0.6f);  // into the second pass
  // The start is reckoned from the end of the pass under way: 0.6 lies in the pass from 0.5 to
  // 1.0, so swing is due at 1.0 + 0.1 = 1.1. The last update reaches 1.15, which puts swing at
  // 0.05.
  auto swing = state.AddAnimation(0, "swing", false, 0.1f);
  state.Update(0.45f);  // 1.05: the pass ended at 1.0, the delay runs to 1.1
  EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "wave");
  state.Update(0.1f);
  ASSERT_EQ(state.GetCurrent(0), swing);
  EXPECT_NEAR(swing->TrackTime(), 0.05f, 1e-5f);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksAreLoggedAndChangeNothing) {
  auto swing = state.SetAnimation(0, "swing", false);
  // Names match by case, so Swing is unknown. Each refused call returns null, logs one error and
  // leaves the running entry in place, hence the count of 3.
  EXPECT_EQ(state.SetAnimation(0, "Swing", false), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "nope", true, 0), nullptr);
  EXPECT_EQ(state.SetAnimation(-1, "swing", true), nullptr);
  EXPECT_EQ(state.GetCurrent(0), swing);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "has no animation \"Swing\""));
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Error), 3);
}

TEST(SkeletonAnimationTest, BonesFollowTheAnimationOnScaledFrameTime) {
  DeviceFixture fixture;
  auto object = SceneObject::Create("Arm");
  auto animation = object->AddComponent<skeleton::SkeletonAnimation>();
  animation->SetSkeletonData(Arm());
  animation->timeScale = 0.5f;
  animation->SetAnimation(0, "wave", false);
  fixture.device.GetTime().SetTimeScale(2);
  // 0.25 s times the device's scale 2 times the component's 0.5 is 0.25 s, half of wave: 5 of
  // slide over the rest x of 5 gives 10.
  fixture.Frame(0.25);  // 0.25 s of wave
  EXPECT_EQ(animation->CurrentAnimationName(0), "wave");
  EXPECT_NEAR(animation->GetBonePose("arm").position.x, 10, 1e-4f);
  auto arm = animation->BoneObject("arm");
  ASSERT_TRUE(arm);
  EXPECT_NEAR(arm->GetComponent<ui::RectTransform>()->anchoredPosition.x, 10, 1e-4f);
  EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 10, 1e-3f);
  auto hand = animation->BoneObject("hand");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->Parent(), arm.Get()) << "bones nest as their parents";
  // wave does not key the hand, so it shows its rest scale.
  EXPECT_FLOAT_EQ(hand->GetTransform().LocalScale().x, 2);
}

}  // namespace
}  // namespace platform::testing
