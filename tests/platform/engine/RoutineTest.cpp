/*
 * Checks how coroutine routines started on a Component wait, resume and end as frames pass.
 * StartRoutine runs the body up to its first wait, and later calls to DeviceFixture::Frame resume
 * it once the wait is over. The Waiter component writes a line to its journal as its routines
 * progress, so a test can compare both what ran and in which order. The routine count on the
 * engine shows whether finished or stopped routines were let go.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Time.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class Waiter : public Component {
 public:
  // Shared by the routines of one Waiter, so it also records their order relative to each other.
  std::vector<std::string> journal;

  Routine Scaled(double seconds) {
    // Written before the first wait, so it appears during StartRoutine and not in a later frame.
    journal.push_back("begin");
    co_await WaitForSeconds{seconds};
    journal.push_back("scaled done");
  }
  Routine Real(double seconds) {
    co_await WaitForSecondsRealtime{seconds};
    journal.push_back("real done");
  }
  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      co_await NextFrame{};
      journal.push_back("frame " + std::to_string(i));
    }
  }
  Routine Until(const bool* flag) {
    // The lambda reads through the pointer at each poll, so the flag must outlive the routine.
    co_await WaitUntil{[flag] { return *flag; }};
    journal.push_back("flag seen");
  }
  Routine After(RoutineHandle other) {
    co_await other;
    journal.push_back("after other");
  }
  Routine Throws() {
    // Waiting first moves the throw out of StartRoutine and into a later frame.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) fixture.Frame(seconds);
  }
  // Must stay above waiter: members are built in declaration order, and creating the scene object
  // needs a running engine.
  DeviceFixture fixture;
  Ref<Waiter> waiter = SceneObject::Create("Waiter")->AddComponent<Waiter>();
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitThenResumesInLaterFrames) {
  waiter->StartRoutine(waiter->Frames(2));
  // Frames waits before its first entry, so nothing is recorded yet.
  EXPECT_TRUE(waiter->journal.empty());
  Frames(1);
  Frames(1);
  Frames(1);
  EXPECT_THAT(waiter->journal, ElementsAre("frame 0", "frame 1"));
  EXPECT_EQ(fixture.engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroStallsScaledWaitsButNotRealOnes) {
  fixture.device.GetTime().SetTimeScale(0);
  waiter->StartRoutine(waiter->Scaled(0.25));
  waiter->StartRoutine(waiter->Real(0.25));
  // Ten frames of 0.1 s make one real second, but no scaled time passes at scale 0.
  Frames(10);
  EXPECT_THAT(waiter->journal, ElementsAre("begin", "real done"));
  fixture.device.GetTime().SetTimeScale(0.5);
  // Four frames add 4 × 0.1 × 0.5 = 0.2 s, short of the 0.25 s wait. The fifth brings it to 0.25.
  Frames(4);
  EXPECT_THAT(waiter->journal, ElementsAre("begin", "real done")) << "0.2 s of scaled time is not enough";
  Frames(1);
  EXPECT_THAT(waiter->journal, ElementsAre("begin", "real done", "scaled done"));
}

TEST_F(RoutineTest, ZeroSecondWaitStillEndsInALaterFrame) {
  waiter->StartRoutine(waiter->Scaled(0));
  EXPECT_THAT(waiter->journal, ElementsAre("begin"));
  Frames(1);
  EXPECT_THAT(waiter->journal, ElementsAre("begin", "scaled done"));
}

TEST_F(RoutineTest, PredicateAndRoutineWaits) {
  bool flag = false;
  waiter->StartRoutine(waiter->Until(&flag));
  auto frames = waiter->StartRoutine(waiter->Frames(3));
  waiter->StartRoutine(waiter->After(frames));
  Frames(2);
  // Set between frames, so the third frame sees it. Until was started before Frames and resumes
  // first, which puts "flag seen" ahead of "frame 2".
  flag = true;
  Frames(3);
  EXPECT_THAT(waiter->journal, ElementsAre("frame 0", "frame 1", "flag seen", "frame 2", "after other"));
}

TEST_F(RoutineTest, StopByHandleIsHarmlessWhenStale) {
  auto handle = waiter->StartRoutine(waiter->Scaled(1));
  waiter->StopRoutine(handle);
  waiter->StopRoutine(handle);
  // A handle that was never given out must be ignored, just like the one already stopped.
  waiter->StopRoutine(RoutineHandle{12345});
  Frames(20);
  EXPECT_THAT(waiter->journal, ElementsAre("begin"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesDisablingTheComponentDoesNot) {
  waiter->StartRoutine(waiter->Frames(5));
  waiter->SetEnabled(false);
  Frames(2);
  EXPECT_THAT(waiter->journal, ElementsAre("frame 0", "frame 1"));
  // Deactivating drops the routines for good, so switching the object back on must not revive the
  // three remaining steps.
  waiter->GetSceneObject().SetActive(false);
  waiter->GetSceneObject().SetActive(true);
  Frames(3);
  EXPECT_THAT(waiter->journal, ElementsAre("frame 0", "frame 1"));
  waiter->SetEnabled(false);
  EXPECT_TRUE(waiter->StartRoutine(waiter->Frames(1)))
      << "a disabled component on an active object still starts routines";
  // Just the new routine, still in its first wait. The earlier one is gone.
  EXPECT_EQ(fixture.engine.Routines().Count(), 1u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAnError) {
  waiter->GetSceneObject().SetActive(false);
  EXPECT_FALSE(waiter->StartRoutine(waiter->Frames(1)));
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Error, "Waiter::StartRoutine"));
}

TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutines) {
  waiter->StartRoutine(waiter->Frames(5));
  fixture.engine.Destroy(waiter->GetSceneObjectRef());
  Frames(3);
  EXPECT_THAT(waiter->journal, ElementsAre("frame 0")) << "destruction waits for the end of the frame";
  EXPECT_EQ(fixture.engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  waiter->StartRoutine(waiter->Throws());
  // Started after the throwing routine and due in the same frame, so it shows that the exception
  // does not cut the frame's other resumes short.
  waiter->StartRoutine(waiter->Frames(2));
  Frames(3);
  EXPECT_THAT(waiter->journal, ElementsAre("frame 0", "frame 1"));
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Exception, "Waiter routine : routine failed"));
}

// A routine that stops every routine of its component, itself included, while it runs.
class SelfStopper : public Component {
 public:
  int steps = 0;
  Routine Run() {
    ++steps;
    co_await NextFrame{};
    ++steps;
    // The coroutine is running here, so its frame cannot be destroyed on the spot. The body goes
    // on to the next co_await and is never resumed from there, which leaves steps at 2.
    StopAllRoutines();
    co_await NextFrame{};
    ++steps;
  }
};

TEST_F(RoutineTest, ARoutineCanStopItself) {
  auto stopper = SceneObject::Create("Stopper")->AddComponent<SelfStopper>();
  stopper->StartRoutine(stopper->Run());
  Frames(4);
  EXPECT_EQ(stopper->steps, 2);
  EXPECT_EQ(fixture.engine.Routines().Count(), 0u);
}

}  // namespace
}  // namespace platform::testing
