#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform::render {

// Lets a component take timeline signals by method name: it registers its methods once (in its
// constructor or Awake); the director on the same object calls the one a signal names.
class SignalReceiver {
 public:
  virtual ~SignalReceiver() = default;

  // Whether this receiver has the method; runs it when it does.
  bool ReceiveSignal(const std::string& method) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    it->second();
    return true;
  }

 protected:
  void AddSignal(std::string method, std::function<void()> call) { methods_[std::move(method)] = std::move(call); }

 private:
  std::map<std::string, std::function<void()>> methods_;
};

}  // namespace platform::render
