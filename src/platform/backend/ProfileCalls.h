#pragma once

#include "platform/backend/BackendCallTable.h"

namespace platform::backend {

// The profile: language, the caller's profile, and the title display name other players see.
class ProfileCalls {
 public:
  static void Register(BackendCallTable& calls, BackendServices& services);
};

}  // namespace platform::backend
