/*
 * Checks how Task coroutines finish, pass on exceptions and pick the device they resume on. A
 * TaskCompletionSource plays the part of a pending operation: a coroutine awaits its task, and
 * SetResult lets it continue. On the current device that happens inside the SetResult call, while
 * a coroutine belonging to another device waits for that device's next frame. Errors nobody can
 * catch end up in the device log.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/engine/Task.h"

namespace platform::testing {
namespace {

// The source is taken by reference, so it must still exist when the coroutine starts and when its
// result is set.
Task<int> AddLater(TaskCompletionSource<int>& source, int extra) {
  int value = co_await source.GetTask();
  co_return value + extra;
}

Task<void> Fails() {
  // The co_await makes this a coroutine, so the exception is stored in the returned Task instead
  // of being thrown at the caller.
  co_await Task<void>::Completed();
  throw std::runtime_error("backend said no");
}

FireAndForget Handler(TaskCompletionSource<int>& source, std::string& seen) {
  int value = co_await source.GetTask();
  seen = "got " + std::to_string(value);
  throw std::runtime_error("handler broke");
}

TEST(TaskTest, ACompletedAwaitContinuesAtOnceAndAPendingOneWhenCompleted) {
  DeviceFixture fixture;
  TaskCompletionSource<int> source;
  Task<int> sum = AddLater(source, 2);
  EXPECT_FALSE(sum.IsCompleted());
  // Resumes AddLater within this call, so 40 + 2 is ready without running a frame.
  source.SetResult(40);
  ASSERT_TRUE(sum.IsCompleted());
  EXPECT_EQ(sum.Result(), 42);
  EXPECT_FALSE(source.TrySetResult(1)) << "a source completes once";
  EXPECT_THROW(source.SetResult(1), std::logic_error);
}

TEST(TaskTest, ExceptionReachesTheAwaitingCode) {
  DeviceFixture fixture;
  auto outer = []() -> Task<std::string> {
    try {
      co_await Fails();
    } catch (const std::runtime_error& error) {
      co_return std::string("caught: ") + error.what();
    }
    co_return "not thrown";
  }();
  EXPECT_EQ(outer.Result(), "caught: backend said no");
}

TEST(TaskTest, FireAndForgetExceptionIsLoggedAtExceptionLevel) {
  DeviceFixture fixture;
  TaskCompletionSource<int> source;
  std::string seen;
  Handler(source, seen);
  // The handler continues and throws inside this call. The exception must go to the log and not
  // come out of SetResult.
  source.SetResult(7);
  EXPECT_EQ(seen, "got 7");
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Exception, "handler broke"));
}

TEST(TaskTest, ContinuationRunsOnItsOwnDeviceAtItsNextFrame) {
  Device a(DeviceConfig{.name = "A"});
  Device b(DeviceConfig{.name = "B"});
  TaskCompletionSource<int> source;
  Device* resumedOn = nullptr;
  {
    // The device current when the coroutine starts is the one it must resume on.
    Device::Scope scope(a);
    // Source and result are passed as parameters, not captured, because the lambda object is gone
    // by the time the coroutine resumes.
    [](TaskCompletionSource<int>& s, Device*& where) -> FireAndForget {
      co_await s.GetTask();
      where = Device::TryCurrent();
    }(source, resumedOn);
  }
  {
    Device::Scope scope(b);
    // Completed while B is current, so the continuation is left for A's next frame.
    source.SetResult(1);
  }
  EXPECT_EQ(resumedOn, nullptr) << "B must not run A's code";
  a.Frame(0.016);
  EXPECT_EQ(resumedOn, &a);
}

TEST(TaskTest, WhenAllWaitsForEveryTask) {
  DeviceFixture fixture;
  TaskCompletionSource<int> first;
  TaskCompletionSource<void> second;
  Task<void> both = WhenAll(first.GetTask(), second.GetTask());
  // Completed out of order on purpose, so the combined task must count completions and not just
  // watch the last argument.
  second.SetResult();
  EXPECT_FALSE(both.IsCompleted());
  first.SetResult(3);
  EXPECT_TRUE(both.IsCompleted());
  EXPECT_FALSE(both.IsFaulted());
}

TEST(TaskTest, AFailedTaskNobodyAwaitsIsReported) {
  DeviceFixture fixture;
  { Task<void> ignored = Fails(); }
  // The block above drops the failed Task without reading its error, and that is when the warning
  // is logged.
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "never awaited : backend said no"));
}

TEST(TaskTest, TasksStillWaitingWhenTheDeviceGoesAreReleased) {
  // Declared outside the block so that it outlives the device and the coroutine still waiting on
  // it.
  auto source = std::make_unique<TaskCompletionSource<int>>();
  {
    Device device{DeviceConfig{}};
    Device::Scope scope(device);
    Task<int> pending = AddLater(*source, 1);
    // The suspended AddLater is registered with the device, which is how the device can release it
    // when it goes.
    EXPECT_EQ(device.Coroutines().Count(), 1u);
  }
  // The frame was destroyed with the device; the sanitizer build reports a leak otherwise.
  EXPECT_FALSE(source->IsCompleted());
}

}  // namespace
}  // namespace platform::testing
