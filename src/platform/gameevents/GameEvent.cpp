/*
 * Calls registered listeners through plain pointers, each entry carrying its own id and, for
 * engine objects, a weak pointer that tells whether the object still lives.
 */
#include "platform/gameevents/GameEvent.h"

#include <algorithm>

#include "platform/engine/Object.h"

namespace platform::gameevents {

bool GameEvent::Alive(const Entry& entry) const {
  if (!entry.watched) return true;
  auto object = entry.life.lock();
  return object && !object->IsDestroyed();
}

void GameEvent::Raise() {
  ++raiseCount_;
  // A listener may add or remove listeners while it is called, which can invalidate iterators. So
  // the ids are taken first and each is looked up again; a listener added during the raise waits
  // for the next one.
  std::vector<std::uint64_t> ids;
  ids.reserve(listeners_.size());
  for (const auto& entry : listeners_) ids.push_back(entry.id);
  for (std::uint64_t id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == listeners_.end() || !Alive(*it)) continue;
    it->listener->OnEventRaised(*this);
  }
}

void GameEvent::AddListener(GameEventListener& listener) {
  Entry entry{&listener, {}, false, ++nextId_};
  if (auto* object = dynamic_cast<const Object*>(&listener)) {
    entry.life = object->weak_from_this();
    // An object without a shared owner gives an expired pointer; watching it would make it count
    // as dead from the start.
    entry.watched = !entry.life.expired();
  }
  listeners_.push_back(std::move(entry));
}

void GameEvent::RemoveListener(GameEventListener& listener) {
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
    if (it->listener == &listener) {
      // base() points one past the element that a reverse iterator names, hence the extra step.
      listeners_.erase(std::next(it).base());
      return;
    }
  }
}

std::size_t GameEvent::ListenerCount() const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [this](const Entry& e) { return Alive(e); }));
}

}  // namespace platform::gameevents
