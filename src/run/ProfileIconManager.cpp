/*
 * Picks a picture record for each of the two players by colour and character, then puts its
 * sprites on the portraits. Init and OnEnable both redo the choice and go back to full health;
 * later damage changes come through SetProfileHealthIcons, which uses the records already chosen.
 */
#include "run/ProfileIconManager.h"

#include <string>

#include "online/PlayersManager.h"
#include "platform/engine/Logger.h"
#include "platform/json/EnumNames.h"

void ProfileIconManager::Init() {
  // Must be set before SetProfileHealthIcons, which returns at once while the flag is false.
  _init = true;
  InitProfilePictureData();
  SetProfileHealthIcons(false);
}

// Before Init has run this refreshes the records only; the sprites stay as they are.
void ProfileIconManager::OnEnable() {
  InitProfilePictureData();
  SetProfileHealthIcons(false);
}

void ProfileIconManager::InitProfilePictureData() {
  const PlayersManager& players = PlayersManager::Instance();
  const PlayerColor color = players.GetLocalPlayerColor();
  _selfPPD = SelectCombination(color, players.GetLocalPlayerSafeCharacter());
  _matePPD = SelectCombination(PlayersManager::GetOppositeColor(color), players.GetMateSafeCharacter());
}

std::optional<ProfileIconManager::ProfilePictureData> ProfileIconManager::SelectCombination(
    PlayerColor color, PlayerCharacter character) const {
  for (const auto& data : characterProfilePictureData) {
    // Returns a copy, so a later edit of the list shows only after the next
    // InitProfilePictureData.
    if (data.character == character && data.color == color) return data;
  }
  platform::LogError("ProfileIconManager::SelectCombination : Could not find corresponding profile picture data for " +
                     platform::EnumToString(color) + " " + platform::EnumToString(character));
  return std::nullopt;
}

void ProfileIconManager::SetProfileHealthIcons(bool damaged) {
  if (!_init) return;
  // A portrait without a record keeps what it showed.
  if (selfImage && _selfPPD) selfImage->SetSprite(damaged ? _selfPPD->damagedSprite : _selfPPD->fullHealthSprite);
  if (mateImage && _matePPD) mateImage->SetSprite(_matePPD->fullHealthSprite);
}
