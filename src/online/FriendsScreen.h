#pragma once

#include <tuple>

#include "app/screens/QyrScreen.h"

class ScreensManager;
class LobbyManager;
class DivorceManager;

// The screens registry, the lobby, and the lobby's un-pairing manager (which the lobby owns for the app's life).
using FriendsScreenParameters = std::tuple<platform::Ref<ScreensManager>, platform::Ref<LobbyManager>, DivorceManager*>;

// Lists the player's backend friends and offers to pair with them.
class FriendsScreen : public QyrScreen<FriendsScreenParameters> {
 public:
  using Parameters = FriendsScreenParameters;

  void Init(Parameters parameters) override;
  // Rebuilds the list when the screen is showing.
  void MateConnected();
};
