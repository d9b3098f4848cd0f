/*
 * Reads a friend's code and shown name from its backend record, which stays unchanged.
 */
#include "online/FriendsExtensions.h"

#include "platform/engine/Logger.h"

namespace FriendsExtensions {

std::string GetShortId(const FriendInfo& friendInfo) {
  if (friendInfo.Tags.empty()) {
    platform::LogError("Could not find a tag for friend with PlayFabId " + friendInfo.FriendPlayFabId);
    return SHORT_ID_NOT_IN_FRIEND_TAGS;
  }
  return friendInfo.Tags.front();
}

std::string GetShownName(const FriendInfo& friendInfo) {
  // Without a "#" find gives npos and the whole name stays; "Ann#42" gives "Ann".
  return friendInfo.TitleDisplayName.substr(0, friendInfo.TitleDisplayName.find('#'));
}

}  // namespace FriendsExtensions
