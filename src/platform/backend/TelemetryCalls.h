#pragma once

#include "platform/backend/BackendCallTable.h"

namespace platform::backend {

// Telemetry and event-stream writes, and push-token registration.
class TelemetryCalls {
 public:
  static void Register(BackendCallTable& calls, BackendServices& services);
};

}  // namespace platform::backend
