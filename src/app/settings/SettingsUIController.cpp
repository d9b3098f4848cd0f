#include "app/settings/SettingsUIController.h"

void SettingsUIController::Init(bool /*lobbyMode*/) {}
