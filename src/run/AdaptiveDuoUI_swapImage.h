#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// At each enabling, the image on its object shows the local player's (or, with isMate, the mate's)
// character in their colour.
class AdaptiveDuoUI_swapImage : public platform::Component {
 public:
  bool isMate = false;
  platform::render::SpritePtr girlBlue;
  platform::render::SpritePtr girlPink;
  platform::render::SpritePtr boyBlue;
  platform::render::SpritePtr boyPink;

  void Awake() override;
  void OnEnable() override { UpdateSprite(); }
  void UpdateSprite();

 private:
  platform::Ref<platform::ui::Image> _image;
};
