/*
 * Runs a device's coroutines from their start until their frames are destroyed. Start takes over
 * the frame and runs it to its first wait; Tick then polls the waits and resumes the routines that
 * are ready. Routines can call back into the scheduler while it is resuming them, so ended entries
 * stay behind as empty slots and indices remain valid until Tick compacts the list at its end.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    if (entry.frame) entry.frame.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  // The counter is raised first, so ids begin at 1 and 0 remains the empty handle.
  entries_.push_back(Entry{++nextId_, &owner, frame});
  RoutineHandle handle{nextId_};
  // The routine may already finish in this call, in which case the returned handle is no longer
  // running.
  Resume(entries_.size() - 1);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  std::size_t index = IndexOf(handle.id);
  if (index == entries_.size()) return;
  Entry& entry = entries_[index];
  // A coroutine may only be destroyed while suspended, so one that stops itself is just marked,
  // and Resume finishes it when control comes back.
  if (entry.running) {
    entry.stopRequested = true;
    return;
  }
  entry.frame.destroy();
  entry.frame = {};
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& entry : entries_) {
    if (entry.owner != &owner || !entry.frame) continue;
    if (entry.running) {
      entry.stopRequested = true;
    } else {
      entry.frame.destroy();
      entry.frame = {};
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return IndexOf(handle.id) != entries_.size();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.frame && !e.stopRequested; }));
}

void RoutineScheduler::Tick() {
  // Routines started during this pass lie beyond count; Start has already run them, and they are
  // first polled in the next Tick.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries_[i].frame || entries_[i].stopRequested) continue;
    bool ready = false;
    try {
      ready = Ready(entries_[i].frame.promise().wait);
    } catch (const std::exception& error) {
      // A predicate that throws ends its own routine, and the loop goes on to the others.
      log_.Exception(error, entries_[i].owner->TypeName() + " routine wait");
      Finish(i);
      continue;
    }
    if (ready) Resume(i);
  }
  Compact();
}

bool RoutineScheduler::Ready(const Routine::Wait& wait) const {
  using Kind = Routine::Wait::Kind;
  if (time_.FrameCount() <= wait.frame) return false;
  switch (wait.kind) {
    case Kind::None:
    case Kind::Frame: return true;
    case Kind::Scaled: return time_.TimeSinceStart() >= wait.target;
    case Kind::Real: return time_.RealtimeSinceStartup() >= wait.target;
    case Kind::Until: return wait.predicate();
    // A waiter placed after its target can resume in the Tick where the target ends; one placed
    // before it resumes a Tick later.
    case Kind::Routine: return !IsRunning(wait.routine);
  }
  return true;
}

void RoutineScheduler::Resume(std::size_t index) {
  entries_[index].running = true;
  entries_[index].frame.resume();
  // The routine may have started others, so the entry is found again by index.
  Entry& entry = entries_[index];
  entry.running = false;
  auto& promise = entry.frame.promise();
  // An escaped exception leaves the coroutine at its final suspend point, so after logging, done()
  // is true and the entry is finished below.
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
      log_.Exception(error, entry.owner->TypeName() + " routine");
    } catch (...) {
      log_.Exception(entry.owner->TypeName() + " routine : unknown exception");
    }
  }
  if (entry.frame.done() || entry.stopRequested) Finish(index);
}

void RoutineScheduler::Finish(std::size_t index) {
  Entry& entry = entries_[index];
  if (entry.frame) entry.frame.destroy();
  entry.frame = {};
  entry.stopRequested = false;
}

std::size_t RoutineScheduler::IndexOf(std::uint64_t id) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].id == id && entries_[i].frame && !entries_[i].stopRequested) return i;
  }
  return entries_.size();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.frame; });
}

}  // namespace platform
