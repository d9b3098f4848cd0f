#pragma once

#include <string>

#include "app/screens/QyrScreen.h"
#include "online/FriendsScreenParameters.h"
#include "online/UserDataManager.h"

// Lists the player's backend friends and offers to pair with them.
class FriendsScreen : public QyrScreen<FriendsScreenParameters> {
 public:
  using Parameters = FriendsScreenParameters;
  // Local setting: a JSON object from a mate's code to the UTC time of the last successful pairing request with it.
  static constexpr const char* PAIRING_HISTORY_KEY = "_PAIRING_HISTORY_";

  void Init(Parameters parameters) override;
  // Rebuilds the list when the screen is showing.
  void MateConnected();
  // The answer of every pairing request of this device (none arrives as UnknownId) and the code it asked for.
  void PairingRequestDone(UserDataManager::PairingResultEnum pairingResult, const std::string& shortId);
};
