/*
 * Checks the order, snapshot and failure rules of Event, and how it treats destroyed components.
 * Handlers are member functions or lambdas, removed by object and method or by token. An Invoke
 * works on the handlers present when it begins, so changes made by a handler count from the next
 * one on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Event.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

struct Counter {
  std::vector<int> seen;
  void OnValue(int value) { seen.push_back(value); }
};

class ListeningComponent : public Component {
 public:
  int calls = 0;
  void OnPing() { ++calls; }
};

TEST(EventTest, MemberAndLambdaSubscriptionsRunInOrder) {
  Event<int> event;
  Counter counter;
  std::vector<int> lambdaSeen;
  event.Subscribe(&counter, &Counter::OnValue);
  auto token = event.Subscribe([&](int v) { lambdaSeen.push_back(v * 10); });
  event.Subscribe(&counter, &Counter::OnValue);
  event.Invoke(1);
  event.Unsubscribe(&counter, &Counter::OnValue);
  event.Unsubscribe(token);
  event.Invoke(2);
  EXPECT_THAT(counter.seen, ElementsAre(1, 1, 2)) << "the same handler twice is called twice; one removal removes one";
  EXPECT_THAT(lambdaSeen, ElementsAre(10));
}

TEST(EventTest, InvokeRunsOverASnapshot) {
  Event<> event;
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures it by reference and reads it only when
  // invoked, after the assignment below.
  EventToken second;
  EventToken first = event.Subscribe([&] {
    calls.push_back("first");
    event.Unsubscribe(first);
    event.Unsubscribe(second);
    event.Subscribe([&] { calls.push_back("added"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  // Runs \"first\" and also \"second\", although the first handler has just removed it; the
  // handler it adds has to wait.
  event.Invoke();
  // Now both are gone and only the added handler is left, so it runs once.
  event.Invoke();
  EXPECT_THAT(calls, ElementsAre("first", "second", "added"));
}

TEST(EventTest, HandlerExceptionReachesTheRaiserAndSkipsLaterHandlers) {
  Event<> event;
  bool later = false;
  event.Subscribe([] { throw std::runtime_error("listener failed"); });
  event.Subscribe([&] { later = true; });
  EXPECT_THROW(event.Invoke(), std::runtime_error);
  EXPECT_FALSE(later);
}

TEST(EventTest, DestroyedComponentsAreNeverCalled) {
  DeviceFixture fixture;
  Event<> event;
  auto listener = SceneObject::Create("Listener")->AddComponent<ListeningComponent>();
  event.Subscribe(listener.Get(), &ListeningComponent::OnPing);
  EXPECT_TRUE(event.HasListeners());
  event.Invoke();
  fixture.engine.Destroy(listener->GetSceneObjectRef());
  // Destruction takes effect at the end of a frame, so one has to pass before the event is raised
  // again.
  fixture.Frame();
  event.Invoke();
  // The reference keeps the destroyed component's memory, so its count can still be read. Nothing
  // was unsubscribed by hand, yet the event reports no listeners.
  EXPECT_EQ(listener->calls, 1);
  EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace platform::testing
