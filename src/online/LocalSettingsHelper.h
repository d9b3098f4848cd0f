#pragma once

#include <string>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"

// The player's choices in the device's settings store; enums are stored by name.
class LocalSettingsHelper {
 public:
  static constexpr const char* PLAYER_CHARACTER = "player_char";
  static constexpr const char* PLAYER_COLOR = "color";
  static constexpr const char* MATE_CHARACTER = "mate_char";
  static constexpr const char* GUEST_PLAYER_ID = "guest_player_id";
  static constexpr const char* GUEST_DISPLAY_NAME = "guest_display_name";

  // Undefined when missing or not a character's name.
  static PlayerCharacter GetPlayerCharacter();
  static PlayerCharacter GetMateCharacter();
  // Undefined when missing or not a colour's name.
  static PlayerColor GetPlayerColor();
  static void SavePlayerCharacter(PlayerCharacter character);
  static void SaveMateCharacter(PlayerCharacter character);
  static void SavePlayerColor(PlayerColor color);
  // The guest account's private login id; empty when none is stored.
  static void SaveGuestPlayerId(const std::string& id);
  static std::string GetLastGuestPlayerId();
  // The guest's shown name ("Guest#" and four characters); empty when none is stored.
  static void SaveGuestDisplayName(const std::string& name);
  static std::string GetGuestDisplayName();
};
