/*
 * Activates one of two scene objects by the local player's colour; while that is Undefined, both
 * stay as they are.
 */
#include "run/HudGameObject.h"

#include "online/PlayersManager.h"

void HudGameObject::UpdateGo() {
  const PlayerColor color = PlayersManager::Instance().GetLocalPlayerColor();
  if (color == PlayerColor::Undefined) return;
  if (aliceGo) aliceGo->SetActive(color == PlayerColor::Blue);
  if (bobGo) bobGo->SetActive(color == PlayerColor::Pink);
}
