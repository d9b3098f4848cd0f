#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/render/AnimatorController.h"

namespace platform::render {

// Lets a component take animation events by method name: it registers its methods once (in its
// constructor or Awake); the animator on the same object calls the one an event names.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;

  // Whether this receiver has the method; runs it when it does.
  bool ReceiveAnimationEvent(const AnimationEvent& event) {
    auto it = methods_.find(event.functionName);
    if (it == methods_.end()) return false;
    it->second(event);
    return true;
  }

 protected:
  void AddAnimationEvent(std::string functionName, std::function<void(const AnimationEvent&)> method) {
    methods_[std::move(functionName)] = std::move(method);
  }
  void AddAnimationEvent(std::string functionName, std::function<void()> method) {
    methods_[std::move(functionName)] = [method = std::move(method)](const AnimationEvent&) { method(); };
  }

 private:
  std::map<std::string, std::function<void(const AnimationEvent&)>> methods_;
};

}  // namespace platform::render
