/*
 * Pins down when the engine calls a component's lifecycle callbacks and in which order. Recorder
 * components write to one shared journal, and a test clears it, acts, steps frames and compares
 * what was added. Awake and OnEnable come at once when an active object is built, Start waits for
 * the first frame, and destruction waits for the end of a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public ::testing::Test {
 protected:
  // Inside a build, as a template would, so the fields are set before Awake.
  Ref<Recorder> Add(const Ref<SceneObject>& object, const std::string& label, int order = 0) {
    // The build lasts until this method returns, so Awake and OnEnable of an active object are in
    // the journal by the time the caller goes on.
    Engine::BuildScope build(fixture.engine);
    auto recorder = object->AddComponent<Recorder>();
    recorder->journal = &journal;
    recorder->label = label;
    recorder->order = order;
    return recorder;
  }

  std::vector<std::string> journal;  // outlives the device, which writes to it at shutdown
  DeviceFixture fixture;
};

TEST_F(LifecycleTest, CallbacksFollowTheComponentModel) {
  auto object = SceneObject::Create("Thing");
  Add(object, "a");
  // No Start yet: it comes with the next frame, just before the first Update.
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
  journal.clear();

  fixture.Frame();
  fixture.Frame();
  EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
  journal.clear();

  object->SetActive(false);
  object->SetActive(true);
  // Only marks the object. It still gets a full round of Update and LateUpdate in the next frame
  // before it is torn down.
  fixture.engine.Destroy(object);
  EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable"));
  EXPECT_TRUE(object) << "destruction waits for the end of the frame";
  journal.clear();

  fixture.Frame();
  EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
  EXPECT_FALSE(object);
  EXPECT_EQ(object->Name(), "Thing") << "a destroyed object's memory lives while a reference holds it";
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivationOnly) {
  auto object = SceneObject::Create("Sleeper");
  object->SetActive(false);
  // The object is inactive, so the end of the build wakes nothing.
  Add(object, "a");
  fixture.Frame();
  EXPECT_THAT(journal, IsEmpty());

  object->SetActive(true);
  object->SetActive(false);
  object->SetActive(true);
  // Awake appears once; switching the object off and on again repeats only OnEnable and OnDisable.
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));

  journal.clear();
  auto never = SceneObject::Create("Never");
  never->SetActive(false);
  Add(never, "b");
  fixture.engine.Destroy(never);
  fixture.Frame();
  // Start comes only now, because this is the first frame in which the component is active.
  EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"))
      << "a never-woken component gets no OnDestroy";
}

TEST_F(LifecycleTest, UpdateRunsByExecutionOrderThenCreation) {
  auto object = SceneObject::Create("Ordered");
  // Created first but with order 10, so it must run last. \"second\" and \"third\" share order 0
  // and keep their order of creation.
  Add(object, "late", 10);
  Add(object, "first", -100);
  Add(object, "second");
  Add(object, "third");
  journal.clear();
  fixture.Frame();
  // Drops the first frame, whose journal also holds the Start calls.
  journal.clear();
  fixture.Frame();
  // Every Update of the frame comes before the first LateUpdate, and both passes follow the same
  // order.
  EXPECT_THAT(journal, ElementsAre("first.Update", "second.Update", "third.Update", "late.Update", "first.LateUpdate",
                                   "second.LateUpdate", "third.LateUpdate", "late.LateUpdate"));
}

// Adds a component to a new object from its Update: the newcomer starts in the next frame.
class Spawner : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    // Set before building, so later frames don't spawn again.
    spawned = true;
    // Holds back the child's Awake until journal and label are set; without it Awake would find no
    // journal and go unrecorded.
    Engine::BuildScope build(GetSceneObject().GetEngine());
    auto child = SceneObject::Create("Spawned");
    auto recorder = child->AddComponent<Recorder>();
    recorder->journal = journal;
    recorder->label = "spawned";
  }
};

TEST_F(LifecycleTest, ObjectBuiltDuringUpdateStartsInTheNextFrame) {
  auto spawner = SceneObject::Create("Spawner")->AddComponent<Spawner>();
  // Setting this after AddComponent is early enough, since the spawner first reads it in Update.
  spawner->journal = &journal;
  fixture.Frame();
  // The child wakes within the frame that builds it but gets neither Start, Update nor LateUpdate
  // there.
  EXPECT_THAT(journal, ElementsAre("spawned.Awake", "spawned.OnEnable"));
  journal.clear();
  fixture.Frame();
  EXPECT_THAT(journal, ElementsAre("spawned.Start", "spawned.Update", "spawned.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButStaysAwake) {
  auto object = SceneObject::Create("Thing");
  auto a = Add(object, "a");
  fixture.Frame();
  journal.clear();
  a->SetEnabled(false);
  fixture.Frame();
  a->SetEnabled(true);
  // The frame in between adds nothing, and enabling again doesn't repeat Awake or Start.
  EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable"));
  EXPECT_TRUE(a->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndTheFrameGoesOn) {
  auto object = SceneObject::Create("Thing");
  auto broken = Add(object, "broken");
  broken->throwInUpdate = true;
  Add(object, "next");
  // Gets Start out of the way. Update throws here already, so the next frame also shows that a
  // failed component goes on being updated.
  fixture.Frame();
  journal.clear();
  fixture.Frame();
  // The exception ends just that one callback: the next component's Update and the broken one's
  // own LateUpdate still run.
  EXPECT_THAT(journal, ElementsAre("broken.Update", "next.Update", "broken.LateUpdate", "next.LateUpdate"));
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Exception, "Recorder::Update : broken on purpose"));
}

TEST_F(LifecycleTest, DestroyingAParentDisablesTheWholeSubtreeBeforeDestroyingIt) {
  auto parent = SceneObject::Create("Parent");
  auto child = SceneObject::Create("Child", parent);
  Add(parent, "parent");
  Add(child, "child");
  journal.clear();
  fixture.engine.Destroy(parent);
  // A second request for the same object has no effect; a repeated teardown would change the last
  // four entries.
  fixture.engine.Destroy(parent);
  fixture.Frame();
  // The same frame first records Start, Update and LateUpdate of both components, so only the last
  // four entries are the teardown.
  std::vector<std::string> teardown(journal.end() - 4, journal.end());
  EXPECT_THAT(teardown, ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
  EXPECT_FALSE(child);
  EXPECT_FALSE(fixture.engine.Find("Parent"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  auto object = SceneObject::Create("Later");
  fixture.engine.Destroy(object, 0.5);
  fixture.device.GetTime().SetTimeScale(0);
  // A full second of real time, but none of it scaled, so the delay of 0.5 s doesn't move.
  for (int i = 0; i < 60; ++i) fixture.Frame();
  EXPECT_TRUE(object);
  fixture.device.GetTime().SetTimeScale(1);
  // 30 frames make 0.5 s; the extra one covers rounding in the sum.
  for (int i = 0; i < 31; ++i) fixture.Frame();
  EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, RemovedComponentIsGoneAtTheEndOfTheFrame) {
  auto object = SceneObject::Create("Thing");
  auto a = Add(object, "a");
  // Handing over the component rather than its object removes the component alone, and the object
  // stays alive.
  fixture.engine.Destroy(Ref<Component>(a));
  // Until the frame ends the component can still be found.
  EXPECT_TRUE(object->GetComponent<Recorder>());
  fixture.Frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(object->GetComponent<Recorder>());
  EXPECT_TRUE(object);
}

TEST_F(LifecycleTest, FocusPauseAndQuitReachLiveComponents) {
  struct Listener : Component {
    std::vector<std::string> seen;
    void OnApplicationFocus(bool focus) override { seen.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  auto listener = SceneObject::Create("Listener")->AddComponent<Listener>();
  auto sleeping = SceneObject::Create("Sleeping");
  // Added while the object is active and switched off afterwards, so it is inactivity that keeps
  // these callbacks from it.
  auto asleep = sleeping->AddComponent<Listener>();
  sleeping->SetActive(false);
  fixture.device.SendFocus(false);
  fixture.device.SendPause(true);
  fixture.device.SendQuit();
  EXPECT_THAT(listener->seen, ElementsAre("blur", "pause", "quit"));
  EXPECT_THAT(asleep->seen, IsEmpty());
}

}  // namespace
}  // namespace platform::testing
