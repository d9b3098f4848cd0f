/*
 * Tints the object's image once, at Start; any local colour but blue gets the pink background.
 */
#include "run/BackgroundColorPauseMenu.h"

#include "online/PlayersManager.h"
#include "platform/ui/Image.h"

void BackgroundColorPauseMenu::Start() {
  auto image = GetComponent<platform::ui::Image>();
  if (!image) return;
  const bool blue = PlayersManager::Instance().GetLocalPlayerColor() == PlayerColor::Blue;
  image->color = blue ? backgroundBlue : backgroundPink;
}
