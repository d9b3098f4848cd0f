#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/FriendInfo.h"
#include "online/FriendsReward.h"
#include "online/PairedWithData.h"
#include "online/PairingResultEnum.h"
#include "online/PlayFabUserData.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"
#include "platform/json/EnumNames.h"
#include "platform/json/JsonTypes.h"

// Holds the signed-in player's backend record and is the one client of the cloud functions
// about the account, the pairing and the friends. No call throws: failures are logged and
// answered with false or none.
struct PlayerLeaderboardEntry;

class UserDataManager {
 public:
  using PairingResultEnum = ::PairingResultEnum;

  // The answer to a pairing request.
  struct PairingResultData {
    PairingResultEnum PairingResult = PairingResultEnum::UnknownError;
    std::optional<PairedWithData> PairingData;

    template <class V>
    void Members(V& v) {
      v("PairingResult", PairingResult);
      v("PairingData", PairingData);
    }
  };

  // The player's record: a default one until Init loads it.
  static inline platform::DeviceLocal<PlayFabUserData> userData;
  // The sign-in name; the leaderboard entry and the profile name are built from it.
  static inline platform::DeviceStatic<std::string> displayName;

  // Loads the record ("GetPlayfabUserData"); a record without language gets the selected locale.
  static platform::Task<bool> Init();
  static platform::Task<std::optional<PlayFabUserData>> FetchUserData();
  // Sends the whole record. One upload is in flight at a time; calls made meanwhile are answered by
  // one later upload of the record as it then stands, so an older record never lands last.
  static platform::Task<bool> UploadUserData();
  static platform::Task<std::optional<PairingResultData>> RequirePairing(const std::string& callerShortId,
                                                                         const std::string& mateShortId);
  static platform::Task<bool> Divorce();
  // Refreshes the recorded pairing; only an answer without pairing clears it, an error keeps it.
  static platform::Task<bool> UpdatePairingData();
  static platform::Task<std::optional<FriendsReward>> GetFriendsRewardInfo();
  static platform::Task<std::optional<std::vector<FriendInfo>>> GetFriends();
  static platform::Task<bool> QuitCurrentDuo();
  static platform::Task<bool> GameFinished(std::int32_t softCurrency);

  static void IncrementStaleInAppRating();
  static void UserPlayedTutorial();
  static void SetPlayerLanguage(const std::string& language);

  // Writes the profile language and names a nameless account; done runs once as each of the two
  // requests ends, either way.
  static void UpdatePlayfabDisplayNameAndLanguage(const std::function<void()>& done);

  // A finished duo run: the duo's leaderboard entry, keyed by the mate's code, and the mission score.
  static void OnNewScore(std::int32_t newScore, bool isLocalPlayerRoomOwner);
  static void TryUploadScore(const std::string& shortId, std::int32_t score, bool isLocalPlayerRoomOwner);
  // Class-level: the entry TryUploadScore built, with its duo key; the leaderboard owner takes it.
  static platform::Event<const std::string&, const PlayerLeaderboardEntry&>& OnNewLeaderboardEntryEvent() {
    return *newLeaderboardEntry_;
  }
  // Class-level: the score OnNewScore was given; the mission owner takes it.
  static platform::Event<std::int32_t>& OnNewScoreEvent() { return *newScore_; }

 private:
  struct FunctionOutcome;
  static platform::Task<FunctionOutcome> Execute(std::string functionName, std::optional<platform::Json> parameter,
                                                 bool generatePlayStreamEvent);
  static platform::FireAndForget SendUpload();

  static inline platform::DeviceLocal<platform::Event<const std::string&, const PlayerLeaderboardEntry&>>
      newLeaderboardEntry_;
  static inline platform::DeviceLocal<platform::Event<std::int32_t>> newScore_;
};
