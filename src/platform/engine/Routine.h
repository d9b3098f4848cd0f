#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// Identifies a started routine; stopping a finished or stale handle does nothing.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// What a routine waits for. Every wait ends at the earliest in a later frame.
struct NextFrame {};
struct WaitForSeconds {
  double seconds;  // scaled time: stalls at time scale 0
};
struct WaitForSecondsRealtime {
  double seconds;  // real time: unaffected by the time scale
};
struct WaitUntil {
  std::function<bool()> predicate;  // checked once per frame
};
struct WaitWhile {
  std::function<bool()> predicate;
};
struct WaitForRoutine {
  RoutineHandle routine;
};

// A timed routine owned by a component and resumed by its device's frame loop.
class [[nodiscard]] Routine {
 public:
  struct Wait {
    enum class Kind { None, Frame, Scaled, Real, Until, Routine } kind = Kind::None;
    double target = 0;
    std::function<bool()> predicate;
    RoutineHandle routine;
    std::int64_t frame = 0;
  };

  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitForSeconds wait);
    std::suspend_always await_transform(WaitForSecondsRealtime wait);
    std::suspend_always await_transform(WaitUntil wait);
    std::suspend_always await_transform(WaitWhile wait);
    std::suspend_always await_transform(WaitForRoutine wait);
    std::suspend_always await_transform(RoutineHandle routine) { return await_transform(WaitForRoutine{routine}); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace platform
