/*
 * Tints an image with the first entry for the local player's colour; without a match or an image
 * nothing changes.
 */
#include "app/settings/UiToggleColors.h"

#include <algorithm>

#include "online/PlayersManager.h"

void UiToggleColors::SetColors() {
  if (!_image) _image = GetComponent<platform::ui::Image>();
  const PlayerColor color = PlayersManager::Instance().GetLocalPlayerColor();
  const auto entry = std::ranges::find(_colors, color, &UiColorItemData::playerColor);
  if (entry != _colors.end() && _image) _image->color = entry->color;
}
