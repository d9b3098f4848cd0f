#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

namespace platform {

class Component;
class Time;
class Logger;

// The routines of one device, resumed in the order they were started.
class RoutineScheduler {
 public:
  RoutineScheduler(Time& time, Logger& log) : time_(time), log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // The frame loop's routine phase.
  void Tick();

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    Routine::Handle frame;
    bool running = false;
    bool stopRequested = false;
  };

  bool Ready(const Routine::Wait& wait) const;
  void Resume(std::size_t index);
  void Finish(std::size_t index);
  std::size_t IndexOf(std::uint64_t id) const;
  void Compact();

  Time& time_;
  Logger& log_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 0;
};

}  // namespace platform
