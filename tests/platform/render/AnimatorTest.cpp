/*
 * Drives an animator frame by frame through the curtain controller and checks its states,
 * parameters and events. The receiver on the same object notes each event with the frame it
 * arrived in, so a test can compare both order and timing. Triggers are set between frames and
 * take effect when the next frame runs, whereas Play changes the state at once. A second group
 * feeds faulty descriptions to the controller's parser and expects each to be refused with a
 * fitting message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/AnimationEventReceiver.h"
#include "platform/render/Animator.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// A curtain: "Idle" until "Show", then "Showing" (1 s, events at 0.5 and at the end), "Shown" until
// "Hide"; a looping "Spin" layer with an event each turn.
constexpr const char* CURTAIN = R"({
  "name": "Curtain",
  "parameters": [
    {"name": "Show", "type": "Trigger"}, {"name": "Hide", "type": "Trigger"},
    {"name": "Fast", "type": "Bool"}, {"name": "Level", "type": "Int", "default": 2},
    {"name": "Delay", "type": "Float"}
  ],
  "layers": [
    {"name": "Base", "states": [
        {"name": "Idle", "length": 1},
        {"name": "Showing", "length": 1, "events": [
            {"time": 0.5, "function": "IntroFull"}, {"time": 1, "function": "Finished"}]},
        {"name": "Shown", "length": 1},
        {"name": "Hidden", "length": 0.5}],
     "transitions": [
        {"from": "Idle", "to": "Showing", "conditions": [{"parameter": "Show", "mode": "If"}]},
        {"from": "Showing", "to": "Shown", "hasExitTime": true, "exitTime": 1},
        {"to": "Hidden", "conditions": [{"parameter": "Hide", "mode": "If"}]},
        {"from": "Hidden", "to": "Idle", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 5}]}]},
    {"name": "Spin", "states": [
        {"name": "Turn", "length": 0.25, "loop": true, "events": [{"time": 0, "function": "Tick"}]}]}
  ]
})";

// Sits on the animator's object and receives its events. The journal holds entries such as
// "IntroFull@6", the function name and the frame count; Tick is only counted because it recurs.
class Curtain : public Component, public render::AnimationEventReceiver {
 public:
  Curtain() {
    AddAnimationEvent("IntroFull", [this] { journal.push_back("IntroFull@" + std::to_string(Frame())); });
    AddAnimationEvent("Finished", [this] { journal.push_back("Finished@" + std::to_string(Frame())); });
    AddAnimationEvent("Tick", [this] { ++ticks; });
  }
  static long long Frame() { return CurrentTime().FrameCount(); }
  std::vector<std::string> journal;
  int ticks = 0;
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    object = SceneObject::Create("Curtain");
    curtain = object->AddComponent<Curtain>();
    animator = object->AddComponent<render::Animator>();
    animator->SetController(
        std::make_shared<render::AnimatorController>(render::AnimatorController::FromJson(ParseJson(CURTAIN))));
  }
  // Runs whole frames of equal length; with the default of 0.1 s, ten frames make one second.
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) fixture.Frame(seconds);
  }

  // Declared first, so the device exists before the constructor body creates objects and outlives
  // the references below, which are destroyed before it.
  DeviceFixture fixture;
  Ref<SceneObject> object;
  Ref<Curtain> curtain;
  Ref<render::Animator> animator;
};

TEST_F(AnimatorTest, TriggerStartsTheStateAndEventsFireAtTheirTimes) {
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
  animator->SetTrigger("Show");
  fixture.Frame(0.1);
  EXPECT_TRUE(animator->IsInState(0, "Showing"));
  EXPECT_FALSE(animator->GetBool("Show")) << "the transition spends the trigger";
  Frames(12);  // 1.2 s into the state
  // Frame 1 takes the transition and enters the state at time 0; its own 0.1 s does not count.
  // Frames 2 to 6 add 0.5 s, which fires the first event, and frame 11 reaches 1 s, which fires
  // the second.
  EXPECT_THAT(curtain->journal, ElementsAre("IntroFull@6", "Finished@11"));
  EXPECT_TRUE(animator->IsInState(0, "Shown")) << "exit time reached";
}

TEST_F(AnimatorTest, ScaledTimeStopsAtTimeScaleZeroAndUnscaledDoesNot) {
  animator->SetTrigger("Show");
  fixture.device.GetTime().SetTimeScale(0);
  Frames(20);
  EXPECT_TRUE(animator->IsInState(0, "Showing")) << "transitions are still taken";
  EXPECT_FLOAT_EQ(animator->NormalizedTime(0), 0);
  EXPECT_TRUE(curtain->journal.empty());

  animator->updateMode = render::AnimatorUpdateMode::UnscaledTime;
  Frames(6);
  // The 20 stopped frames are not made up for: unscaled time starts from 0 at frame 21 and reaches
  // 0.5 s at frame 25.
  EXPECT_THAT(curtain->journal, ElementsAre("IntroFull@25"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateOnALayerFoundByName) {
  int spin = animator->GetLayerIndex("Spin");
  ASSERT_EQ(spin, 1);
  // The start is a fraction of the state's length. Here 0.4 of 1 s is 0.4 s, and the 0.2 s frame
  // moves on to 0.6 s, past the event at 0.5 s.
  animator->Play("Showing", animator->GetLayerIndex("Base"), 0.4f);
  EXPECT_TRUE(animator->IsInState(0, "Showing"));
  fixture.Frame(0.2);
  EXPECT_THAT(curtain->journal, ElementsAre("IntroFull@1"));
  EXPECT_FLOAT_EQ(animator->StateLength(0, "Hidden"), 0.5f);
  EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
}

// Spin runs on its own layer, so it keeps turning without a trigger while the base layer stays in
// its first state.
TEST_F(AnimatorTest, LoopingStateFiresItsEventEveryTurn) {
  Frames(10);  // 1 s: turns start at 0, 0.25, 0.5, 0.75 and 1
  EXPECT_EQ(curtain->ticks, 5);
}

TEST_F(AnimatorTest, SpeedZeroPausesAndAnyStateTransitionsWin) {
  // Zero speed holds back state time only; transitions that depend on conditions alone are still
  // taken.
  animator->speed = 0;
  animator->SetTrigger("Show");
  // Both triggers now allow a way out of Idle. The transition to Hidden has no "from", so it
  // applies in any state and is tried before Idle's own.
  animator->SetTrigger("Hide");
  fixture.Frame(0.1);
  EXPECT_TRUE(animator->IsInState(0, "Hidden")) << "from any state first, in authored order";
  EXPECT_TRUE(animator->GetBool("Show")) << "an unused trigger stays set";
  animator->ResetTrigger("Show");
  // Leaving Hidden needs a Level above 5, and the default is 2. Show is cleared beforehand because
  // a trigger left set would lead on from Idle to Showing.
  animator->SetInteger("Level", 6);
  fixture.Frame(0.1);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));
}

TEST_F(AnimatorTest, UnknownParametersAndWrongTypesAreLoggedOnceAndIgnored) {
  animator->SetBool("Missing", true);
  animator->SetBool("Missing", true);
  animator->SetFloat("Fast", 1);
  animator->SetFloat("Fast", 1);
  EXPECT_FALSE(animator->GetBool("Fast"));
  EXPECT_EQ(animator->GetInteger("Level"), 2) << "the authored default";
  // Four faulty calls give two warnings, one for each parameter name. The count comes before the
  // Play call below, which logs a warning of its own.
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 2);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "'Missing'"));
  animator->Play("NoSuchState");
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "'NoSuchState'"));
}

TEST_F(AnimatorTest, ParametersAreListedWithTheirTypes) {
  std::vector<std::string> names;
  for (const auto& parameter : animator->Parameters()) names.push_back(parameter.name);
  EXPECT_THAT(names, ElementsAre("Show", "Hide", "Fast", "Level", "Delay"));
  // Parameters keep the order of the description, so index 3 is Level.
  EXPECT_EQ(animator->Parameters()[3].type, render::AnimatorParameterType::Int);
}

TEST_F(AnimatorTest, DeactivationResetsUnlessStateIsKept) {
  animator->SetTrigger("Show");
  fixture.Frame(0.1);
  object->SetActive(false);
  // No frame runs between the two calls, so switching the object off and on is enough to return to
  // the first state.
  object->SetActive(true);
  EXPECT_TRUE(animator->IsInState(0, "Idle"));

  animator->keepAnimatorStateOnDisable = true;
  animator->SetTrigger("Show");
  fixture.Frame(0.1);
  object->SetActive(false);
  // Two seconds pass, twice the length of Showing. Had the state's time run on, the exit
  // transition would have led to Shown.
  Frames(20);
  object->SetActive(true);
  EXPECT_TRUE(animator->IsInState(0, "Showing")) << "no time passes while inactive";
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsLoggedOnce) {
  auto other = SceneObject::Create("Bare");
  auto bare = other->AddComponent<render::Animator>();
  bare->SetController(animator->Controller() ? std::make_shared<render::AnimatorController>(*animator->Controller())
                                             : nullptr);
  // The bare object has no receiver, and its Spin layer raises Tick five times in this second, yet
  // one warning is expected. The fixture's own animator adds none because the curtain handles its
  // events.
  Frames(10);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "'Tick'"));
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 1);
}

// A description with one fault and a part of the message it must produce. The name becomes part of
// the test's name, so it must be unique and hold only letters, digits or underscores.
struct BadController {
  const char* name;
  const char* json;
  const char* message;
};

class AnimatorControllerValidationTest : public ::testing::TestWithParam<BadController> {};

TEST_P(AnimatorControllerValidationTest, RefusesFaultyDescriptions) {
  try {
    render::AnimatorController::FromJson(ParseJson(GetParam().json));
    // FAIL returns from the test and throws nothing, so the handler below cannot swallow it. An
    // exception of another type is not caught and fails the test too.
    FAIL() << "accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
  }
}

// All texts parse as JSON; the fault lies in their meaning. An event at time 2 in a state of
// length 1 is refused, while the curtain's event exactly at the end of its state is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerValidationTest,
    ::testing::Values(
        BadController{"NoLayer", R"({"name":"c","layers":[]})", "at least one layer"},
        BadController{"EmptyLayer", R"({"name":"c","layers":[{"name":"L","states":[]}]})", "has no state"},
        BadController{"UnknownTarget",
                      R"({"name":"c","layers":[{"name":"L","states":[{"name":"A"}],
                          "transitions":[{"to":"B","hasExitTime":true}]}]})",
                      "unknown state 'B'"},
        BadController{"UnknownParameter",
                      R"({"name":"c","layers":[{"name":"L","states":[{"name":"A"}],
                          "transitions":[{"to":"A","conditions":[{"parameter":"X"}]}]}]})",
                      "unknown parameter 'X'"},
        BadController{"EventPastTheEnd",
                      R"({"name":"c","layers":[{"name":"L","states":[{"name":"A","length":1,
                          "events":[{"time":2,"function":"F"}]}]}]})",
                      "outside the state's length"},
        BadController{"NegativeLength", R"({"name":"c","layers":[{"name":"L","states":[{"name":"A","length":-1}]}]})",
                      "bad length"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::testing
