#pragma once

#include <functional>
#include <string>
#include <tuple>

#include "app/screens/QyrScreen.h"

// The player's own short code, and the join callback taking the typed code.
using PairingScreenParameters = std::tuple<std::string, std::function<void(std::string)>>;

// The overlay on which a player reads and shares its own code and types the mate's.
class PairingScreenHandler : public QyrScreen<PairingScreenParameters> {
 public:
  using Parameters = PairingScreenParameters;

  void Init(Parameters parameters) override;
  std::string TypeName() const override { return "PairingScreenHandler"; }
};
