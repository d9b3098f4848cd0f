#pragma once

#include "platform/backend/BackendCallTable.h"

namespace platform::backend {

// Player data and title data by key: each write replaces one key's whole value; title data is read-only.
class PlayerDataCalls {
 public:
  static void Register(BackendCallTable& calls, BackendServices& services);
};

}  // namespace platform::backend
