#pragma once

#include "platform/backend/BackendCallTable.h"

namespace platform::backend {

// Sign-in: the custom-id, Android games and iPhone games logins, which create an account for an unknown identity and
// start a session.
class AccountCalls {
 public:
  static void Register(BackendCallTable& calls, BackendServices& services);
};

}  // namespace platform::backend
