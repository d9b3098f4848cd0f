/*
 * Builds a row of two portrait images with their manager on the row's root, then gives the manager
 * a full and a damaged sprite for each pairing of two characters and two colours.
 */
#include "scenes/PortraitObjects.h"

#include <string>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"
#include "platform/json/EnumNames.h"
#include "platform/ui/Image.h"
#include "run/ProfileIconManager.h"
#include "scenes/UiBuild.h"

namespace {

constexpr platform::Vector2 PORTRAIT_SIZE{160, 160};

// The sprite's name is put together from the enums' text, as in Portrait_Alice_Blue_Full, so a
// change to that text changes which sprite is asked for.
std::string PortraitName(PlayerCharacter character, PlayerColor color, const char* state) {
  return "Portrait_" + platform::EnumToString(character) + "_" + platform::EnumToString(color) + "_" + state;
}

}  // namespace

platform::Ref<ProfileIconManager> BuildProfileIcons(const platform::Ref<platform::SceneObject>& parent,
                                                    platform::Vector2 anchor) {
  // The row is 320 wide, so the anchors at 0.25 and 0.75 lie 160 apart, one portrait's width, and
  // the images meet without overlapping.
  auto root = UiBuild::Placed("ProfileIcons", parent, anchor, {2 * PORTRAIT_SIZE.x, PORTRAIT_SIZE.y});
  // Inactive while being filled, so that its first enabling already finds the records.
  root->SetActive(false);
  auto icons = root->AddComponent<ProfileIconManager>();
  icons->selfImage =
      UiBuild::Placed("SelfPortrait", root, {0.25f, 0.5f}, PORTRAIT_SIZE)->AddComponent<platform::ui::Image>();
  icons->mateImage =
      UiBuild::Placed("MatePortrait", root, {0.75f, 0.5f}, PORTRAIT_SIZE)->AddComponent<platform::ui::Image>();
  for (const PlayerCharacter character : {PlayerCharacter::Alice, PlayerCharacter::Bob}) {
    for (const PlayerColor color : {PlayerColor::Blue, PlayerColor::Pink}) {
      icons->characterProfilePictureData.push_back({character, color,
                                                    UiBuild::Sprite(PortraitName(character, color, "Full")),
                                                    UiBuild::Sprite(PortraitName(character, color, "Damaged"))});
    }
  }
  root->SetActive(true);
  return icons;
}
