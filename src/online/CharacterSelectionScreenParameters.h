#pragma once

#include <functional>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"

// The current character and colour, the validation callback, and whether the back button is hidden.
struct CharacterSelectionScreenParameters {
  PlayerCharacter character{};
  PlayerColor color{};
  std::function<void(PlayerCharacter, PlayerColor)> callback;
  bool hideBackButton = false;
};
