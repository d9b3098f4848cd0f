/*
 * Plain groups of sprite references, one struct per lobby element, with no logic of their own; the
 * code that draws chooses among them.
 */
#pragma once

#include "platform/render/Sprite.h"

// The sprite sets of the lobby's profiles and car portraits, filled in scene data.
struct PlayerLobbyHeadSprites {
  // In the mate's profile this one wins over ready and normal while the mate is not connected.
  platform::render::SpritePtr disconnected;
  platform::render::SpritePtr ready;
  platform::render::SpritePtr normal;
  platform::render::SpritePtr carReady;
};

struct PlayerLobbyBackgroundSprites {
  platform::render::SpritePtr blue;
  platform::render::SpritePtr pink;
  // Replaces both colours while the mate's place shows an invitation.
  platform::render::SpritePtr addPlayer;
};

struct PlayerLobbyBubbleSprites {
  platform::render::SpritePtr blue;
  platform::render::SpritePtr pink;
  platform::render::SpritePtr none;
};

struct PlayerLobbyCarBubbleSprites {
  platform::render::SpritePtr blue;
  platform::render::SpritePtr blueKick;
  platform::render::SpritePtr pink;
  platform::render::SpritePtr pinkKick;
  platform::render::SpritePtr add;
};

struct MainButtonLobbySprites {
  platform::render::SpritePtr buttonNormal;
  platform::render::SpritePtr buttonPressed;
};
