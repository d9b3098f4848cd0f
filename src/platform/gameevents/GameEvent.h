#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/gameevents/GameEventListener.h"

namespace platform {
class Object;
}

namespace platform::gameevents {

// A named game event asset of one device: raising it calls its listeners in registration order.
// A listener that is an engine object is skipped once destroyed; one removed during a raise is
// not called. An exception from a listener reaches the raiser.
class GameEvent {
 public:
  explicit GameEvent(std::string name) : name_(std::move(name)) {}
  GameEvent(const GameEvent&) = delete;
  GameEvent& operator=(const GameEvent&) = delete;

  const std::string& Name() const { return name_; }

  void Raise();
  // Registering the same listener twice calls it twice; Remove takes one registration away.
  void AddListener(GameEventListener& listener);
  void RemoveListener(GameEventListener& listener);
  std::size_t ListenerCount() const;

  // How many times it has been raised on this device.
  int RaiseCount() const { return raiseCount_; }

 private:
  struct Entry {
    GameEventListener* listener;
    std::weak_ptr<const Object> life;
    bool watched;
    std::uint64_t id;
  };
  bool Alive(const Entry& entry) const;

  std::string name_;
  std::vector<Entry> listeners_;
  std::uint64_t nextId_ = 0;
  int raiseCount_ = 0;
};

}  // namespace platform::gameevents
