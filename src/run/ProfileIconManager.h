#pragma once

#include <optional>
#include <vector>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// The HUD's two portraits: the local player's, which shows the car's damage, and the mate's, always at
// full health. The mate's colour is derived from the local one.
class ProfileIconManager : public platform::Component {
 public:
  struct ProfilePictureData {
    PlayerCharacter character = PlayerCharacter::Alice;
    PlayerColor color = PlayerColor::Blue;
    platform::render::SpritePtr fullHealthSprite;
    platform::render::SpritePtr damagedSprite;
  };

  std::vector<ProfilePictureData> characterProfilePictureData;
  platform::Ref<platform::ui::Image> selfImage;
  platform::Ref<platform::ui::Image> mateImage;

  // At every start of play.
  void Init();
  // Ignored until Init has run once.
  void SetProfileHealthIcons(bool damaged);
  void InitProfilePictureData();
  // The first record of that colour and character; none (logged) when there is none.
  std::optional<ProfilePictureData> SelectCombination(PlayerColor color, PlayerCharacter character) const;

  void OnEnable() override;

 private:
  std::optional<ProfilePictureData> _selfPPD;
  std::optional<ProfilePictureData> _matePPD;
  bool _init = false;
};
