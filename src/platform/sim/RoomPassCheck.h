#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/BackendTransport.h"
#include "platform/room/RoomServerConfig.h"

namespace platform::sim {

// The room server's admission: a pass is checked against the key at the clock's time (Unix seconds)
// first, so a forged one never reaches the backend; then the backend, asked through its transport,
// confirms that the pass's player still belongs to the room and names the room's players. No
// answer from the backend refuses; at most MAX_PENDING checks wait for it at once.
class RoomPassCheck {
 public:
  static constexpr int MAX_PENDING = 64;

  // Throws std::invalid_argument for a key under 16 bytes, no clock or no transport.
  static room::AdmissionCheck Make(std::string key, std::function<double()> clock,
                                   std::shared_ptr<backend::BackendTransport> backend);
};

}  // namespace platform::sim
