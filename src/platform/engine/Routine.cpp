/*
 * Turns each co_await in a routine into a Wait record stored in its promise, then suspends. The
 * scheduler's Ready polls that record and resumes the routine once it is met.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Device.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

Routine::Wait StartWait(Routine::Wait::Kind kind) {
  Routine::Wait wait;
  wait.kind = kind;
  // Ready compares this with the current frame count, so even a wait of 0 seconds does not finish
  // in the frame that began it.
  wait.frame = CurrentTime().FrameCount();
  return wait;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = StartWait(Wait::Kind::Frame);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = StartWait(Wait::Kind::Scaled);
  // The deadline is absolute: 2 seconds awaited at time 10 gives 12.
  wait.target = CurrentTime().TimeSinceStart() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = StartWait(Wait::Kind::Real);
  wait.target = CurrentTime().RealtimeSinceStartup() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = StartWait(Wait::Kind::Until);
  wait.predicate = std::move(w.predicate);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  wait = StartWait(Wait::Kind::Until);
  // A negated predicate lets WaitWhile share the Until kind.
  wait.predicate = [predicate = std::move(w.predicate)] { return !predicate(); };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForRoutine w) {
  wait = StartWait(Wait::Kind::Routine);
  wait.routine = w.routine;
  return {};
}

}  // namespace platform
