#pragma once

#include <map>
#include <string>

#include "platform/backend/BackendCallTable.h"
#include "platform/backend/BackendServer.h"

namespace platform::backend {

// ExecuteFunction: runs a registered cloud function inside a savepoint of the call, so a refusal or
// a fault undoes its writes; test controls may answer in its place.
class FunctionCalls {
 public:
  // functions is the server's, read at each call.
  static void Register(BackendCallTable& calls, BackendServices& services,
                       const std::map<std::string, CloudFunction>& functions);
};

}  // namespace platform::backend
