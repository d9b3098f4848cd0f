/*
 * Reads one player's colour and character from the players registry, afresh at each call.
 */
#include "app/ui/PlayerLook.h"

#include "online/PlayersManager.h"

PlayerLook PlayerLook::Of(bool mateVersion) {
  const auto& players = PlayersManager::Instance();
  if (mateVersion) return {players.GetMateColor(), players.GetMateSafeCharacter()};
  return {players.GetLocalPlayerColor(), players.GetLocalPlayerSafeCharacter()};
}
