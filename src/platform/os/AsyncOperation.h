#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Time.h"

namespace platform::os {

// An OS request that completes after a number of the device's frames, polled once per frame
// (the outcome is decided when it is made; it is only visible once done). An empty operation
// reads as done, with neither a result nor an error.
template <class T, class E = std::string>
class AsyncOperation {
 public:
  AsyncOperation() = default;

  static AsyncOperation Succeed(const Time& time, int frames, T result) {
    AsyncOperation operation(time, frames);
    operation.state_->result.emplace(std::move(result));
    return operation;
  }
  static AsyncOperation Fail(const Time& time, int frames, E error) {
    AsyncOperation operation(time, frames);
    operation.state_->error.emplace(std::move(error));
    return operation;
  }

  bool IsDone() const { return !state_ || state_->time->FrameCount() >= state_->dueFrame; }
  // The result once done and successful, else null.
  const T* Result() const { return IsDone() && state_ && state_->result ? &*state_->result : nullptr; }
  // The error once done and failed, else null.
  const E* Error() const { return IsDone() && state_ && state_->error ? &*state_->error : nullptr; }

 private:
  struct State {
    const Time* time = nullptr;
    std::int64_t dueFrame = 0;
    std::optional<T> result;
    std::optional<E> error;
  };
  AsyncOperation(const Time& time, int frames) : state_(std::make_shared<State>()) {
    state_->time = &time;
    state_->dueFrame = time.FrameCount() + (frames < 0 ? 0 : frames);
  }

  std::shared_ptr<State> state_;
};

}  // namespace platform::os
