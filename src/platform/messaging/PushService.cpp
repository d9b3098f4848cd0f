/*
 * Maps each token to one device under a mutex, and reaches that device's messaging client by
 * making it current or by posting to it.
 */
#include "platform/messaging/PushService.h"

#include "platform/engine/Device.h"
#include "platform/messaging/PushMessaging.h"

namespace platform::messaging {

void PushService::Register(Device& device, const std::string& token) {
  {
    std::lock_guard lock(mutex_);
    // Dropping the device's old entry keeps it to one token; a token another device held moves to
    // this one.
    std::erase_if(devices_, [&](const auto& entry) { return entry.second == &device; });
    devices_[token] = &device;
  }
  Device::Scope scope(device);
  PushMessaging::Current().SetToken(token);
}

void PushService::Unregister(Device& device) {
  std::lock_guard lock(mutex_);
  std::erase_if(devices_, [&](const auto& entry) { return entry.second == &device; });
}

bool PushService::Send(const std::string& token, PushMessage message) {
  Device* device = nullptr;
  {
    std::lock_guard lock(mutex_);
    auto it = devices_.find(token);
    if (it == devices_.end()) return false;
    device = it->second;
  }
  // Posted after the lock is released, so the mutex guards only the map.
  device->Post([message = std::move(message)]() mutable { PushMessaging::Current().Deliver(std::move(message)); });
  return true;
}

}  // namespace platform::messaging
