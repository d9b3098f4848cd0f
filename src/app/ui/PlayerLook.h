#pragma once

#include <algorithm>
#include <vector>

#include "app/common/PlayerCharacter.h"
#include "app/common/PlayerColor.h"

// The colour and character a picker draws: the local player's, or the mate's for a mate version.
struct PlayerLook {
  PlayerColor color = PlayerColor::Undefined;
  PlayerCharacter character = PlayerCharacter::Undefined;

  static PlayerLook Of(bool mateVersion);
};

// The first entry of that colour; null when none.
template <class T>
const T* FirstOfColor(const std::vector<T>& entries, PlayerColor color) {
  auto found = std::find_if(entries.begin(), entries.end(), [color](const T& entry) { return entry.color == color; });
  return found == entries.end() ? nullptr : &*found;
}
