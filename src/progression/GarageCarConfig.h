#pragma once

#include <string>

#include "app/common/PlayerColor.h"

// One car of the garage. Its name is also its catalog friendly id; the templates are registered by name.
struct GarageCarConfig {
  std::string CarName;
  int UnlockLevel = 0;
  std::string LobbyPrefab;
  std::string GameplayPrefab;
  std::string BlueIcon;
  std::string PinkIcon;

  // The pink icon's sprite name for Pink, else the blue one's.
  const std::string& GetCarIconForColor(PlayerColor color) const {
    return color == PlayerColor::Pink ? PinkIcon : BlueIcon;
  }

  template <class V>
  void Members(V& v) {
    v("CarName", CarName);
    v("UnlockLevel", UnlockLevel);
    v("LobbyPrefab", LobbyPrefab);
    v("GameplayPrefab", GameplayPrefab);
    v("BlueIcon", BlueIcon);
    v("PinkIcon", PinkIcon);
  }
};
