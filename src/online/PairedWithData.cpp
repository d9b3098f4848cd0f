/*
 * Renders the pairing as one tab-separated log line, with the flag spelled True or False.
 */
#include "online/PairedWithData.h"

std::string PairedWithData::ToString() const {
  return "mateDisplayName: '" + mateDisplayName + "';\tmateShortId: '" + mateShortId + "';\tmatePlayFabId: '" +
         matePlayFabId + "';\tisLocalPlayerRoomOwner: " + (isLocalPlayerRoomOwner ? "True" : "False");
}
