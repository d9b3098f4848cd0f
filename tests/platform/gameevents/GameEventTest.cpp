#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/SceneObject.h"
#include "platform/gameevents/GameEvent.h"
#include "platform/gameevents/GameEventBinding.h"
#include "platform/gameevents/GameEventRegistry.h"

namespace platform::gameevents {
namespace {

struct Listener : GameEventListener {
  std::vector<std::string>* journal = nullptr;
  std::string name;
  GameEvent* removeOnRaise = nullptr;
  GameEventListener* toRemove = nullptr;
  void OnEventRaised(GameEvent& gameEvent) override {
    journal->push_back(name + ":" + gameEvent.Name());
    if (removeOnRaise) removeOnRaise->RemoveListener(*toRemove);
  }
};

// A component that listens while enabled, as the game's listener components do.
class ListeningComponent : public Component, public GameEventListener {
 public:
  GameEvent* event = nullptr;
  int raised = 0;
  void OnEnable() override { event->AddListener(*this); }
  void OnDisable() override { event->RemoveListener(*this); }
  void OnEventRaised(GameEvent&) override { ++raised; }
};

class Responder : public Component {
 public:
  int calls = 0;
  void OnGameReset() { ++calls; }
};

class GameEventTest : public ::testing::Test {
 protected:
  platform::testing::DeviceFixture fixture;
  GameEventRegistry& registry = GameEventRegistry::Current();
  std::vector<std::string> journal;
};

TEST_F(GameEventTest, RaiseCallsListenersInOrderAndRemovedOnesAreSkipped) {
  GameEvent& event = registry.GetEvent("switchRequest");
  EXPECT_EQ(&registry.GetEvent("switchRequest"), &event);
  Listener first{};
  Listener second{};
  first.journal = second.journal = &journal;
  first.name = "first";
  second.name = "second";
  first.removeOnRaise = &event;
  first.toRemove = &second;
  event.AddListener(first);
  event.AddListener(second);
  event.AddListener(first);
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"first:switchRequest", "first:switchRequest"}));
  EXPECT_EQ(event.RaiseCount(), 1);
  event.RemoveListener(first);
  EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(GameEventTest, ComponentListenersFollowEnableAndDestruction) {
  GameEvent& event = registry.GetEvent("pauseEvent");
  auto object = SceneObject::Create("Listener");
  Ref<ListeningComponent> listener;
  {
    Engine::BuildScope build(fixture.engine);
    listener = object->AddComponent<ListeningComponent>();
    listener->event = &event;
  }
  event.Raise();
  object->SetActive(false);
  event.Raise();
  object->SetActive(true);
  event.Raise();
  EXPECT_EQ(listener->raised, 2);

  fixture.engine.DestroyImmediate(object);
  event.Raise();
  EXPECT_EQ(listener->raised, 2);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST_F(GameEventTest, BindingCallsComponentMethodsWhileEnabled) {
  auto scene = SceneObject::Create("LoopsManager");
  auto responder = scene->AddComponent<Responder>();
  auto binding = scene->AddComponent<GameEventBinding>();
  binding->SetEvent("playAgainEvent");
  binding->Response.Subscribe(responder.Get(), &Responder::OnGameReset);
  GameEvent& event = registry.GetEvent("playAgainEvent");
  event.Raise();
  binding->SetEnabled(false);
  event.Raise();
  binding->SetEnabled(true);
  binding->SetEvent("otherEvent");
  event.Raise();
  registry.GetEvent("otherEvent").Raise();
  EXPECT_EQ(responder->calls, 2);

  // A method of a destroyed component is dropped.
  auto target = SceneObject::Create("Target");
  auto gone = target->AddComponent<Responder>();
  binding->Response.Subscribe(gone.Get(), &Responder::OnGameReset);
  fixture.engine.DestroyImmediate(target);
  registry.GetEvent("otherEvent").Raise();
  EXPECT_EQ(responder->calls, 3);
  EXPECT_EQ(gone.Get()->calls, 0);
}

TEST_F(GameEventTest, EachDeviceHasItsOwnEvents) {
  GameEvent& here = registry.GetEvent("bossPhase");
  here.Raise();
  Device other(DeviceConfig{.name = "other"});
  Device::Scope scope(other);
  GameEvent& there = GameEventRegistry::Current().GetEvent("bossPhase");
  EXPECT_NE(&here, &there);
  EXPECT_EQ(there.RaiseCount(), 0);
  EXPECT_EQ(GameEventRegistry::Current().FindEvent("missing"), nullptr);
}

}  // namespace
}  // namespace platform::gameevents
