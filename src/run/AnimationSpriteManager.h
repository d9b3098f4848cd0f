#pragma once

#include <vector>

#include "app/common/PlayerCharacter.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// A pair of duo portraits with coloured arrows and glow, picked from the two characters and the local colour.
class AnimationSpriteManager : public platform::Component {
 public:
  struct DuoCombination {
    platform::render::SpritePtr blueSprite;
    platform::render::SpritePtr pinkSprite;
  };

  // Four for the local portrait, then four for the mate's, each indexed by the (local, mate) characters.
  std::vector<DuoCombination> duoCombinations;
  platform::Ref<platform::ui::Image> image;
  platform::Ref<platform::ui::Image> mateImage;
  platform::Ref<platform::ui::Image> backgroundImage;
  platform::render::SpritePtr blueBackground;
  platform::render::SpritePtr pinkBackground;
  platform::render::SpritePtr backgroundGrey;
  platform::Ref<platform::ui::Image> arrowImage;
  platform::Ref<platform::ui::Image> mateArrowImage;
  platform::render::SpritePtr blueArrow;
  platform::render::SpritePtr pinkArrow;
  platform::render::SpritePtr greyArrow;
  platform::Ref<platform::ui::Image> glowImage;
  platform::render::SpritePtr blueGlow;
  platform::render::SpritePtr pinkGlow;
  platform::render::SpritePtr aliceSprite;
  platform::render::SpritePtr bobSprite;
  platform::Ref<platform::ui::RectTransform> rectTransform;
  platform::Ref<platform::ui::RectTransform> mateTransform;

  void Start() override;
  void changeToConductorSprite();
  void changeSizeSprite();
  // Element i + k, k from the local and the mate's characters; an empty combination (logged) past the list.
  DuoCombination SelectCombination(int i) const;
  // Throws when the local colour is neither blue nor pink.
  void SetIcon();
  platform::render::SpritePtr GetSpriteFromCharacter(PlayerCharacter character) const;
  static platform::Vector2 GetSpriteSizeForCharacter(PlayerCharacter character);

 private:
  DuoCombination _duo;
  DuoCombination _mateDuo;
};
