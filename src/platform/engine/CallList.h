#pragma once

#include <functional>

#include "platform/engine/Event.h"

namespace platform {

// An editor-wired call list (a widget's click, a variable listener's action, a contact's calls). Listeners
// wired by scene code are persistent and run first; listeners added by code can be removed one by one or all
// at once.
template <class... Args>
class CallList {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken AddListener(Handler handler) { return runtime_.Subscribe(std::move(handler)); }
  template <class C>
  void AddListener(C* target, void (C::*method)(Args...)) {
    runtime_.Subscribe(target, method);
  }
  template <class C>
  void RemoveListener(C* target, void (C::*method)(Args...)) {
    runtime_.Unsubscribe(target, method);
  }
  void RemoveListener(EventToken token) { runtime_.Unsubscribe(token); }
  // Removes the listeners added by code; persistent ones stay.
  void RemoveAllListeners() { runtime_.Clear(); }

  // Scene wiring: kept through RemoveAllListeners.
  void AddPersistentListener(Handler handler) { persistent_.Subscribe(std::move(handler)); }
  template <class C>
  void AddPersistentListener(C* target, void (C::*method)(Args...)) {
    persistent_.Subscribe(target, method);
  }

  // Persistent listeners first, then the others, each in the order added. Exceptions reach the caller.
  template <class... CallArgs>
  void Invoke(CallArgs&&... args) const {
    persistent_.Invoke(args...);
    runtime_.Invoke(args...);
  }

  bool HasListeners() const { return persistent_.HasListeners() || runtime_.HasListeners(); }
  std::size_t RuntimeListenerCount() const { return runtime_.ListenerCount(); }

 private:
  Event<Args...> persistent_;
  Event<Args...> runtime_;
};

}  // namespace platform
