#pragma once

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "online/LobbySpriteSets.h"
#include "platform/engine/Component.h"

// The lobby's sprite sets, shared by the profiles and the car portraits.
class LobbySprites : public platform::Component {
 public:
  PlayerLobbyHeadSprites blueBoyHeadSprites;
  PlayerLobbyHeadSprites blueGirlHeadSprites;
  PlayerLobbyHeadSprites pinkGirlHeadSprites;
  PlayerLobbyHeadSprites pinkBoyHeadSprites;
  PlayerLobbyCarBubbleSprites carBubbleSprites;
  PlayerLobbyBackgroundSprites backgroundSprites;
  PlayerLobbyBubbleSprites bubbleSprites;
  MainButtonLobbySprites buttonSprites;

  // Alice takes the girl's set, any other character the boy's; any colour but Blue the pink one.
  const PlayerLobbyHeadSprites& GetHeadSprites(PlayerCharacter character, PlayerColor color) const;
};
