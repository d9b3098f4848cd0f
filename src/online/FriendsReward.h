/*
 * Plain record whose Members hands each field to a visitor under its key.
 */
#pragma once

#include <cstdint>
#include <string>

// Progress towards the invite-friends reward.
struct FriendsReward {
  // RefreshStatus compares these two: 0 of 0 counts as claimable.
  std::int32_t currentAmount = 0;
  std::int32_t amount = 0;
  std::string itemId;
  std::string imageUrl;
  bool wasClaimed = false;

  template <class V>
  void Members(V& v) {
    v("currentAmount", currentAmount);
    v("amount", amount);
    v("itemId", itemId);
    v("imageUrl", imageUrl);
    v("wasClaimed", wasClaimed);
  }
};
