/*
 * Picks one of four head sets by character, then colour, and returns a reference into the
 * component.
 */
#include "online/LobbySprites.h"

const PlayerLobbyHeadSprites& LobbySprites::GetHeadSprites(PlayerCharacter character, PlayerColor color) const {
  bool blue = color == PlayerColor::Blue;
  if (character == PlayerCharacter::Alice) return blue ? blueGirlHeadSprites : pinkGirlHeadSprites;
  return blue ? blueBoyHeadSprites : pinkBoyHeadSprites;
}
