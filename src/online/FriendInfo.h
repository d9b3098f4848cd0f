#pragma once

#include <optional>
#include <string>
#include <vector>

// A friend as the backend lists it.
struct FriendInfo {
  struct ProfileModel {
    std::string PlayerId;
    std::string DisplayName;

    template <class V>
    void Members(V& v) {
      v("PlayerId", PlayerId);
      v("DisplayName", DisplayName);
    }
  };

  std::string FriendPlayFabId;
  // The first tag is the friend's short code.
  std::vector<std::string> Tags;
  std::string TitleDisplayName;
  std::optional<std::string> Username;
  std::optional<ProfileModel> Profile;

  template <class V>
  void Members(V& v) {
    v("FriendPlayFabId", FriendPlayFabId);
    v("Tags", Tags);
    v("TitleDisplayName", TitleDisplayName);
    v("Username", Username);
    v("Profile", Profile);
  }
};
