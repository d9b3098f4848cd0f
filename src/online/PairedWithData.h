#pragma once

#include <string>

// The current pairing as the backend reports it, from this player's side.
struct PairedWithData {
  std::string mateDisplayName;
  std::string mateShortId;
  // The mate's backend id, which is also the id its player object carries in the room.
  std::string matePlayFabId;
  bool isLocalPlayerRoomOwner = false;
  std::string clientVersion;

  template <class V>
  void Members(V& v) {
    v("mateDisplayName", mateDisplayName);
    v("mateShortId", mateShortId);
    v("matePlayFabId", matePlayFabId);
    v("isLocalPlayerRoomOwner", isLocalPlayerRoomOwner);
    v("clientVersion", clientVersion);
  }

  // For shared logs; the client version is left out.
  std::string ToString() const;
};
