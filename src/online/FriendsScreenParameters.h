#pragma once

#include "platform/engine/Object.h"

class ScreensManager;
class LobbyManager;
class DivorceManager;

// The screens registry, the lobby, and the lobby's un-pairing manager (which the lobby owns for the app's life).
struct FriendsScreenParameters {
  platform::Ref<ScreensManager> screensManager;
  platform::Ref<LobbyManager> lobbyManager;
  DivorceManager* divorceManager = nullptr;
};
