#pragma once

#include <functional>
#include <memory>

#include "platform/room/RoomTransport.h"

namespace platform::room {

// Per device: how its room clients reach the room server. The host sets it (the duo harness
// to the in-process network, the tool to UDP); a client without it fails to connect.
class RoomService {
 public:
  using TransportFactory = std::function<std::unique_ptr<ClientTransport>()>;

  // The current device's service.
  static RoomService& Current();

  void SetTransportFactory(TransportFactory factory) { factory_ = std::move(factory); }
  bool HasTransport() const { return static_cast<bool>(factory_); }
  // A new transport, or null when none is set.
  std::unique_ptr<ClientTransport> MakeTransport() const { return factory_ ? factory_() : nullptr; }

 private:
  TransportFactory factory_;
};

}  // namespace platform::room
