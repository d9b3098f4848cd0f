#pragma once

#include <memory>
#include <string>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/InvalidOperationError.h"

// Lazy one-per-device base of plain manager classes. T has a public parameterless constructor and
// declares its simple name: static constexpr const char* TYPE_NAME = "MissionManager";
template <class T>
class Singleton {
 public:
  // The one instance of the current device, created on the first read and kept for the device's life.
  static T& Instance() {
    Holder& holder = *holder_;
    if (!holder.instance) {
      if (holder.creating) {
        throw platform::InvalidOperationError(std::string(T::TYPE_NAME) +
                                              " read its own instance while being created.");
      }
      holder.creating = true;
      struct EndCreation {
        bool& creating;
        ~EndCreation() { creating = false; }
      } endCreation{holder.creating};
      holder.instance = std::make_unique<T>();
    }
    return *holder.instance;
  }

  virtual ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // Refuses a second T once the instance exists.
  Singleton() {
    if (holder_->instance) {
      throw platform::InvalidOperationError("An instance of " + std::string(T::TYPE_NAME) + " already exists.");
    }
  }

 private:
  struct Holder {
    std::unique_ptr<T> instance;
    bool creating = false;
  };
  static inline platform::DeviceLocal<Holder> holder_;
};
