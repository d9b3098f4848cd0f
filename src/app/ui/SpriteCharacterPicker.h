#pragma once

#include <vector>

#include "app/ui/ColorPickerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

// Shows the sprite of the chosen player's colour and character: the local player's, or the mate's.
class SpriteCharacterPicker : public platform::Component {
 public:
  bool isASpriteRenderer = false;
  std::vector<SpriteColorCharacterData> spritesList;
  bool updatesAtStart = true;
  bool mateVersion = false;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void SetSprite();

 private:
  platform::Ref<platform::ui::Image> _image;
  platform::Ref<platform::render::SpriteRenderer> _spriteRenderer;
};
