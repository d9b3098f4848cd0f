#pragma once

#include "app/screens/QyrScreen.h"

// The settings screen; its parameter says whether it opens from the lobby.
class SettingsUIController : public QyrScreen<bool> {
 public:
  void Init(bool lobbyMode) override;
};
