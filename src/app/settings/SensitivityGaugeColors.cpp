/*
 * Looks up the local player's colour in the configured list and tints the images that are set.
 */
#include "app/settings/SensitivityGaugeColors.h"

#include <algorithm>

#include "online/PlayersManager.h"

void SensitivityGaugeColors::Init() {
  const PlayerColor color = PlayersManager::Instance().GetLocalPlayerColor();
  const auto entry = std::ranges::find(_colorsConfig, color, &SensitivityGaugeColorsData::playerColor);
  // Without an entry both images keep their present colours.
  if (entry == _colorsConfig.end()) return;
  if (_bar) _bar->color = entry->barColor;
  if (_handle) _handle->color = entry->handleColor;
}
