#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/CoroutineRegistry.h"

namespace platform {

class Device;

namespace detail {

Device* CurrentDeviceOrNull();
CoroutineRegistry* RegistryOf(Device* device);
// Resumes a continuation on its own device: at once when it is current, else at its next frame.
std::coroutine_handle<> ContinuationFor(std::coroutine_handle<> continuation, Device* device);
void ResumeOn(std::coroutine_handle<> continuation, Device* device);
void ReportUnobserved(Device* device, std::exception_ptr error);
void ReportFireAndForget(Device* device, std::exception_ptr error);

template <class T>
struct TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
  std::exception_ptr error;
  bool done = false;
  bool observed = false;
  Device* device = nullptr;
  std::coroutine_handle<> continuation;
  Device* continuationDevice = nullptr;
  // Set when the awaiting frame can be destroyed before this completes (device shutdown).
  std::weak_ptr<void> continuationAlive;
  bool watchesContinuation = false;

  ~TaskState() {
    if (error && !observed) ReportUnobserved(device, error);
  }
  // Takes the continuation to run now that the state is complete.
  std::coroutine_handle<> Complete() {
    done = true;
    auto next = std::exchange(continuation, {});
    if (watchesContinuation && continuationAlive.expired()) return {};
    return next;
  }
};

// Registers a task frame with its device until it finishes.
struct RegisteredFrame {
  std::shared_ptr<void> alive = std::make_shared<char>();
  Device* device = nullptr;
  CoroutineRegistry* registry = nullptr;
  CoroutineRegistry::Position position{};
  void Register(std::coroutine_handle<> frame) {
    device = CurrentDeviceOrNull();
    registry = RegistryOf(device);
    if (registry) position = registry->Add(frame);
  }
  void Unregister() {
    if (registry) registry->Remove(position);
    registry = nullptr;
  }
};

}  // namespace detail

// An awaitable result. Starts at once; an await of a finished task continues at once,
// otherwise the awaiting code resumes on its own device's main thread when the result comes.
// An exception reaches whoever awaits; one nobody ever observes is logged as a warning.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using State = detail::TaskState<T>;

  struct promise_type;

  Task() = default;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  template <class U = T>
  requires(!std::is_void_v<U>) static Task FromResult(U value) {
    auto state = std::make_shared<State>();
    state->value.emplace(std::move(value));
    state->done = true;
    return Task(std::move(state));
  }
  static Task Completed() requires std::is_void_v<T> {
    auto state = std::make_shared<State>();
    state->value.emplace(true);
    state->done = true;
    return Task(std::move(state));
  }

  bool IsValid() const { return state_ != nullptr; }
  bool IsCompleted() const { return state_ && state_->done; }
  bool IsFaulted() const { return state_ && state_->done && state_->error; }
  // The result of a finished task; rethrows its exception. Throws std::logic_error while it runs.
  decltype(auto) Result() const {
    if (!IsCompleted()) throw std::logic_error("Task::Result : the task has not finished");
    state_->observed = true;
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*state_->value);
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
      if (state->continuation) throw std::logic_error("Task : awaited twice at the same time");
      state->continuation = awaiting;
      state->continuationDevice = detail::CurrentDeviceOrNull();
      if constexpr (requires { awaiting.promise().frame.alive; }) {
        state->continuationAlive = awaiting.promise().frame.alive;
        state->watchesContinuation = true;
      }
    }
    T await_resume() {
      state->observed = true;
      if (state->error) std::rethrow_exception(state->error);
      if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
  };

  Awaiter operator co_await() const {
    if (!state_) throw std::logic_error("Task : awaiting an empty task");
    return Awaiter{state_};
  }

  const std::shared_ptr<State>& GetState() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

namespace detail {

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  RegisteredFrame frame;

  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept {
    struct Final {
      TaskPromiseBase* promise;
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<> self) noexcept {
        // Everything needed after the frame is gone is copied out first.
        auto state = promise->state;
        promise->frame.Unregister();
        self.destroy();
        auto next = state->Complete();
        if (!next) return std::noop_coroutine();
        return ContinuationFor(next, state->continuationDevice);
      }
      void await_resume() const noexcept {}
    };
    return Final{this};
  }
  void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

}  // namespace detail

template <class T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T> {
  promise_type() {
    this->frame.Register(std::coroutine_handle<promise_type>::from_promise(*this));
    this->state->device = this->frame.device;
  }
  Task get_return_object() { return Task(this->state); }
  template <class U>
  void return_value(U&& value) {
    this->state->value.emplace(std::forward<U>(value));
  }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
  promise_type() {
    this->frame.Register(std::coroutine_handle<promise_type>::from_promise(*this));
    this->state->device = this->frame.device;
  }
  Task get_return_object() { return Task(this->state); }
  void return_void() { this->state->value.emplace(true); }
};

// Creates a task and completes it later from a callback. Completing twice is refused.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {
    state_->device = detail::CurrentDeviceOrNull();
  }

  Task<T> GetTask() const { return Task<T>(state_); }

  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(U value) {
    if (state_->done) return false;
    state_->value.emplace(std::move(value));
    Finish();
    return true;
  }
  bool TrySetResult() requires std::is_void_v<T> {
    if (state_->done) return false;
    state_->value.emplace(true);
    Finish();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (state_->done) return false;
    state_->error = std::move(error);
    Finish();
    return true;
  }
  template <class... U>
  void SetResult(U&&... value) {
    if (!TrySetResult(std::forward<U>(value)...)) throw std::logic_error("TaskCompletionSource : already completed");
  }
  void SetException(std::exception_ptr error) {
    if (!TrySetException(std::move(error))) throw std::logic_error("TaskCompletionSource : already completed");
  }
  bool IsCompleted() const { return state_->done; }

 private:
  void Finish() {
    auto state = state_;
    if (auto next = state->Complete()) detail::ResumeOn(next, state->continuationDevice);
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

// A fire-and-forget asynchronous handler. An exception escaping it is logged at exception
// level on its device and ends only that handler.
struct FireAndForget {
  struct promise_type {
    detail::RegisteredFrame frame;
    promise_type() { frame.Register(std::coroutine_handle<promise_type>::from_promise(*this)); }
    FireAndForget get_return_object() noexcept { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        promise_type* promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> self) noexcept {
          promise->frame.Unregister();
          self.destroy();
        }
        void await_resume() const noexcept {}
      };
      return Final{this};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { detail::ReportFireAndForget(frame.device, std::current_exception()); }
  };
};

// Waits for every task; the first failure, in argument order, reaches the awaiting code.
template <class... T>
Task<void> WhenAll(Task<T>... tasks) {
  (co_await tasks, ...);
}

template <class T>
Task<void> WhenAll(std::vector<Task<T>> tasks) {
  for (auto& task : tasks) co_await task;
}

}  // namespace platform
