#pragma once

#include <functional>
#include <string>

// The player's own short code, and the join callback taking the typed code.
struct PairingScreenParameters {
  std::string localShortId;
  std::function<void(std::string)> callback;
};
