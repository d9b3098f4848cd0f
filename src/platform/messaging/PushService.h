#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/messaging/PushMessage.h"

namespace platform {
class Device;
}

namespace platform::messaging {

// Host side: the messaging service that routes messages to device tokens, for the hosts and for
// the backend stand-in (its registration confirmation). Safe from any thread; a device must
// outlive its registration.
class PushService {
 public:
  // Gives the device this token (its client reports it at the next frame).
  void Register(Device& device, const std::string& token);
  void Unregister(Device& device);
  // Delivers to the device holding the token at its next frame; false when no device holds it.
  bool Send(const std::string& token, PushMessage message);

 private:
  std::mutex mutex_;
  std::map<std::string, Device*> devices_;
};

}  // namespace platform::messaging
