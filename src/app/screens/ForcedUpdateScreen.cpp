/*
 * Hands the screen's button press to the shared app-store helper.
 */
#include "app/screens/ForcedUpdateScreen.h"

#include "app/common/Utils.h"

void ForcedUpdateScreen::RedirectToStore() {
  Utils::OpenPlatformAppStore();
}
