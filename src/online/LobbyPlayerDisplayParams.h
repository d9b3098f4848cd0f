#pragma once

#include <string>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"

// What the lobby shows of one player; built anew at each lobby refresh.
struct LobbyPlayerDisplayParams {
  ::PlayerCharacter PlayerCharacter = ::PlayerCharacter::Undefined;
  ::PlayerColor PlayerColor = ::PlayerColor::Undefined;
  bool IsConnected = false;
  bool IsReady = false;
  std::string DisplayName;
};
