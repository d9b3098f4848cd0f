#pragma once

#include <string>

#include "platform/backend/BackendConfig.h"

namespace platform::backend {
class BackendServer;
}

// The demo's embedded backend: the game's cloud functions and data, with a first level that one short
// run completes and a starting purse that, with that run's coins, buys the second car.
namespace DemoBackend {
// What the demo changes, as one line for its output.
std::string Description();
void Configure(platform::backend::BackendConfig& config);
// Throws when the title data file cannot be read.
void Install(platform::backend::BackendServer& server);
}  // namespace DemoBackend
