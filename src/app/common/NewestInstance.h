#pragma once

#include <string>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Object.h"

// The class-level instance of a scene service where a second copy takes over after an error log
// (the audio front end and the sound tables). One per device.
template <class T>
class NewestInstance {
 public:
  platform::Ref<T> Get() const { return *slot_; }

  // Called when a copy wakes: it becomes the instance, logging the error when another one held it.
  void TakeOver(T* self, const std::string& duplicateError) {
    if (*slot_) platform::LogError(duplicateError);
    *slot_ = platform::Ref<T>::FromThis(self);
  }

  // Called when a copy is destroyed: forgets it only if it is still the instance.
  void Release(const T* self) {
    if (slot_->Get() == self) slot_->Reset();
  }

 private:
  platform::DeviceLocal<platform::Ref<T>> slot_;
};
