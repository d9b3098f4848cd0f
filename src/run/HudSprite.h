#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// The image on its own object shows Alice's picture for a blue local player, else Bob's.
class HudSprite : public platform::Component {
 public:
  platform::render::SpritePtr aliceSprite;
  platform::render::SpritePtr bobSprite;

  void Awake() override;
  void Start() override;

 private:
  platform::Ref<platform::ui::Image> _image;
};
