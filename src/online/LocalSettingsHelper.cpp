/*
 * Reads and writes the player's choices as strings in the platform's preferences. Enums pass
 * through their name tables in both directions, while the guest's id and name are stored as given.
 */
#include "online/LocalSettingsHelper.h"

#include "platform/engine/Device.h"
#include "platform/json/EnumNames.h"
#include "platform/prefs/Prefs.h"

namespace {

// Asked for on each call and not kept, so every access goes to the store that is current at that
// moment.
platform::Prefs& Store() {
  return platform::Prefs::Current();
}

// E needs a name table and an Undefined enumerator, which stands in when the stored text matches
// no name.
template <class E>
E ReadEnum(const char* key) {
  const auto value = platform::EnumFromString<E>(Store().GetString(key));
  return value.value_or(E::Undefined);
}

}  // namespace

PlayerCharacter LocalSettingsHelper::GetPlayerCharacter() {
  return ReadEnum<PlayerCharacter>(PLAYER_CHARACTER);
}
PlayerCharacter LocalSettingsHelper::GetMateCharacter() {
  return ReadEnum<PlayerCharacter>(MATE_CHARACTER);
}
PlayerColor LocalSettingsHelper::GetPlayerColor() {
  return ReadEnum<PlayerColor>(PLAYER_COLOR);
}
// Since the name is stored and not the number, changing that name in the table makes older saved
// choices read back as Undefined.
void LocalSettingsHelper::SavePlayerCharacter(PlayerCharacter character) {
  Store().SetString(PLAYER_CHARACTER, platform::EnumToString(character));
}
void LocalSettingsHelper::SaveMateCharacter(PlayerCharacter character) {
  Store().SetString(MATE_CHARACTER, platform::EnumToString(character));
}
void LocalSettingsHelper::SavePlayerColor(PlayerColor color) {
  Store().SetString(PLAYER_COLOR, platform::EnumToString(color));
}
void LocalSettingsHelper::SaveGuestPlayerId(const std::string& id) {
  Store().SetString(GUEST_PLAYER_ID, id);
}
std::string LocalSettingsHelper::GetLastGuestPlayerId() {
  return Store().GetString(GUEST_PLAYER_ID);
}
void LocalSettingsHelper::SaveGuestDisplayName(const std::string& name) {
  Store().SetString(GUEST_DISPLAY_NAME, name);
}
std::string LocalSettingsHelper::GetGuestDisplayName() {
  return Store().GetString(GUEST_DISPLAY_NAME);
}
