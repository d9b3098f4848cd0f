/*
 * Holds the player's record with its defaults and lists its fields, by name, for a visitor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/PairedWithData.h"

// The signed-in player's own backend record.
struct PlayFabUserData {
  bool hasPlayedTutorial = false;
  std::int32_t staleInAppRating = 0;
  std::string language = "en";
  std::string shortId;
  // Without a value when there is no pairing.
  std::optional<PairedWithData> pairedWith;
  bool hasObtainedFriendsReward = false;

  // Fields are passed by reference, so a visitor can read or fill them; a field left out here is
  // invisible to it.
  template <class V>
  void Members(V& v) {
    v("hasPlayedTutorial", hasPlayedTutorial);
    v("staleInAppRating", staleInAppRating);
    v("language", language);
    v("shortId", shortId);
    v("pairedWith", pairedWith);
    v("hasObtainedFriendsReward", hasObtainedFriendsReward);
  }

  // For shared logs.
  std::string ToString() const;
};
