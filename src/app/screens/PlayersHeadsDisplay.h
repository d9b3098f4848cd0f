#pragma once

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// The two players' heads of the run-start curtain, each in its player's colour and character, the local
// player's group drawn larger.
class PlayersHeadsDisplay : public platform::Component {
 public:
  platform::Ref<platform::ui::Image> driverBubble;
  platform::Ref<platform::ui::Image> driverHead;
  platform::Ref<platform::ui::Image> shooterBubble;
  platform::Ref<platform::ui::Image> shooterHead;
  platform::render::SpritePtr pinkBubble;
  platform::render::SpritePtr blueBubble;
  platform::render::SpritePtr alicePink;
  platform::render::SpritePtr aliceBlue;
  platform::render::SpritePtr bobPink;
  platform::render::SpritePtr bobBlue;
  platform::Ref<platform::SceneObject> driverGroup;
  platform::Ref<platform::SceneObject> shooterGroup;
  float aliceScale = 1;
  float playerScale = 1;
  float otherScale = 1;

  // Reads the shooter's colour, the local role and both characters from the players registry.
  void SetImages();
  // The same from given values.
  void SetImages(PlayerColor shooterColor, bool localPlayerDrives, PlayerCharacter localCharacter,
                 PlayerCharacter mateCharacter);

 private:
  void SetHead(const platform::Ref<platform::ui::Image>& head, const platform::Ref<platform::ui::Image>& bubble,
               PlayerColor color, PlayerCharacter character) const;
};
