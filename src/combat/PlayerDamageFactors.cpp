/*
 * On the driver's device this overwrites the two gate factors with 0 or 1.
 */
#include "combat/PlayerDamageFactors.h"

#include "online/PlayersManager.h"

void PlayerDamageFactors::Start() {
  OnPlayerStatusChanged();
}

void PlayerDamageFactors::OnPlayerStatusChanged() {
  const PlayersManager& players = PlayersManager::Instance();
  if (!players.IsLocalPlayerDriver()) return;
  // Any colour other than Blue, Undefined included, gets BlueGate 1 and PinkGate 0.
  const bool blue = players.GetLocalPlayerColor() == PlayerColor::Blue;
  dictionary[DamageType::BlueGate] = blue ? 0.0f : 1.0f;
  dictionary[DamageType::PinkGate] = blue ? 1.0f : 0.0f;
}
