#pragma once

#include "app/screens/QyrScreen.h"
#include "platform/engine/Object.h"

// A registry field holding a screen of a later subsystem, whose class the registry does not see: the code that
// places the screen knows its class and hands the registry, with it, the screen's base that takes T.
template <class S, class T>
class ScreenField {
 public:
  ScreenField() = default;
  template <class U>
  ScreenField(const platform::Ref<U>& screen) : typed_(screen), screen_(screen) {}

  explicit operator bool() const { return static_cast<bool>(screen_); }
  S* operator->() const { return typed_.operator->(); }
  S& operator*() const { return *typed_; }

  // The screen with its own class, for the subsystem that owns it.
  const platform::Ref<S>& Typed() const { return typed_; }
  // The screen as the registry shows, initialises and hides it.
  const platform::Ref<QyrScreen<T>>& Screen() const { return screen_; }

 private:
  platform::Ref<S> typed_;
  platform::Ref<QyrScreen<T>> screen_;
};
