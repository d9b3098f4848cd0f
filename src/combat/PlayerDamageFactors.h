#pragma once

#include "combat/DamageFactors.h"

// The car's factor table: on the driver's device the gates of the driver's own colour let it through and
// those of the other colour hurt it; the shooter's device keeps the asset's gate factors.
class PlayerDamageFactors : public DamageFactors {
 public:
  // Runs on the first frame only; the scene calls it again after a role or colour change.
  void OnPlayerStatusChanged();

  void Start() override;
};
