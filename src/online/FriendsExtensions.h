#pragma once

#include <string>

#include "online/FriendInfo.h"

namespace FriendsExtensions {

// The code of a friend without tags: never a real code, so such a friend is never the current mate.
inline constexpr const char* SHORT_ID_NOT_IN_FRIEND_TAGS = "SHORT_ID_NOT_IN_FRIEND_TAGS";

// The friend's short code, its first tag; logged and SHORT_ID_NOT_IN_FRIEND_TAGS without tags.
std::string GetShortId(const FriendInfo& friendInfo);
// The display name up to its first "#" (names are stored as the sign-in name followed by "#").
std::string GetShownName(const FriendInfo& friendInfo);

}  // namespace FriendsExtensions
