#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "platform/backend/BackendCall.h"
#include "platform/json/JsonTypes.h"

namespace platform {
class Logger;
}

namespace platform::backend {

class BackendData;
class BackendIds;
class BackendTestControls;
struct BackendConfig;
struct BackendServerOptions;

// Session tickets, entity tokens and the paging key: 256 bits from OS entropy, so no answer
// tells anything of another.
constexpr std::size_t SECRET_BYTES = 32;

// A call's handler answers the reply's data or throws BackendCallError to refuse; it runs inside
// the call's one transaction.
struct BackendCallEntry {
  std::function<Json(BackendCall&)> handler;
  // False for the logins and the room servers' check, which carry no session ticket.
  bool needsTicket = true;
};

// The calls by name, as each area registers them with the server.
using BackendCallTable = std::map<std::string, BackendCallEntry, std::less<>>;

// What the calls of every area work with; the server owns them and outlives its calls.
struct BackendServices {
  BackendData& data;
  const BackendConfig& config;
  const BackendServerOptions& options;
  Logger& log;
  BackendIds& ids;
  BackendTestControls& controls;
};

}  // namespace platform::backend
