#pragma once

#include "online/LobbySpriteSets.h"
#include "online/LobbySprites.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

// Base of the two flat lobby profiles: a head and a speech bubble drawn from the lobby's sprite sets.
class LobbyProfile : public platform::Component {
 public:
  platform::Ref<LobbySprites> _lobbySprites;
  platform::Ref<platform::ui::Image> _bubble;
  platform::Ref<platform::ui::Image> _head;
  // The head set chosen at the last refresh.
  PlayerLobbyHeadSprites headSprite;
};
