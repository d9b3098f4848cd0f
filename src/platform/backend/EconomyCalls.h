#pragma once

#include "platform/backend/BackendCallTable.h"

namespace platform::backend {

// The economy: catalog and inventory pages, purchases; grants are closed to clients.
class EconomyCalls {
 public:
  static void Register(BackendCallTable& calls, BackendServices& services);
};

}  // namespace platform::backend
