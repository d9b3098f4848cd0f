#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {

// Identifies one subscription, for unsubscribing a lambda.
struct EventToken {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Multicast event. Handlers run in subscription order over a snapshot taken when Invoke
// starts; an exception from a handler reaches the raiser and skips the later handlers.
// A member-function subscription of an engine object is dropped once that object is destroyed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler handler) { return Add(std::move(handler), Key{}, {}); }

  template <class C>
  EventToken Subscribe(C* target, void (C::*method)(Args...)) {
    std::weak_ptr<const Object> watch;
    if constexpr (std::is_base_of_v<Object, C>) watch = static_cast<const Object*>(target)->weak_from_this();
    return Add([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); },
               MakeKey(target, method), std::move(watch));
  }

  // Removes the newest subscription of this member function, like a delegate removal.
  template <class C>
  void Unsubscribe(C* target, void (C::*method)(Args...)) {
    Key key = MakeKey(target, method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  void Unsubscribe(EventToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == token.id) {
        entries_.erase(it);
        return;
      }
    }
  }

  void Clear() { entries_.clear(); }

  // Calls every handler subscribed when the invoke starts.
  template <class... CallArgs>
  void Invoke(CallArgs&&... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& entry : snapshot) {
      if (entry->watched && entry->watch.expired()) continue;
      if (auto owner = entry->watch.lock(); owner && owner->IsDestroyed()) continue;
      entry->handler(args...);
    }
  }

  template <class... CallArgs>
  void operator()(CallArgs&&... args) const {
    Invoke(std::forward<CallArgs>(args)...);
  }

  bool HasListeners() const {
    for (auto& entry : entries_) {
      if (entry->watched && entry->watch.expired()) continue;
      if (auto owner = entry->watch.lock(); owner && owner->IsDestroyed()) continue;
      return true;
    }
    return false;
  }

  std::size_t ListenerCount() const { return entries_.size(); }

 private:
  struct Key {
    const void* target = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool valid = false;
    bool operator==(const Key& other) const {
      return valid && other.valid && target == other.target && std::memcmp(method, other.method, sizeof(method)) == 0;
    }
  };
  struct Entry {
    std::uint64_t id = 0;
    Handler handler;
    Key key;
    std::weak_ptr<const Object> watch;
    bool watched = false;
  };

  template <class C>
  static Key MakeKey(C* target, void (C::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(Key::method));
    Key key;
    key.target = target;
    std::memcpy(key.method, &method, sizeof(method));
    key.valid = true;
    return key;
  }

  EventToken Add(Handler handler, Key key, std::weak_ptr<const Object> watch) {
    auto entry = std::make_shared<Entry>();
    entry->id = ++nextId_;
    entry->handler = std::move(handler);
    entry->key = key;
    entry->watched = !watch.expired();
    entry->watch = std::move(watch);
    entries_.push_back(entry);
    return EventToken{entry->id};
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 0;
};

}  // namespace platform
