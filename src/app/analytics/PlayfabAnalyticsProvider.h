#pragma once

#include <string>

#include "app/analytics/IAnalyticsProvider.h"
#include "platform/json/Json.h"

// Analytics written to the backend as events of the signed-in player: the event names of the phone SDK, the
// details as a JSON payload written by the JSON writer. Each call writes one event in one request, as
// telemetry (the high score on the event stream, from the driver's device only). Before sign-in every slot throws
// BackendException (NotAuthenticated) without sending anything; an error answer is logged at info level.
class PlayfabAnalyticsProvider : public IAnalyticsProvider {
 public:
  // An event with no details.
  void SendEvent(const std::string& eventName);

  void SendScreenEvent(const std::string& screen) override;
  void SendButtonEvent(const std::string& button) override;
  void SendTutoEvent(const std::string& eventName) override;
  void SendGarageEvent(const std::string& eventName, const std::string& carName) override;
  void SendMissionEvent(const std::string& eventName, int level, const std::string& missionName) override;
  void SendSettingsEvent(const std::string& eventName, const std::string& setting,
                         const AnalyticsValue& value) override;
  void SendErrorEvent(const std::string& error) override;
  void SendGameEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) override;
  void SendLoadingEvent(const std::string& step) override;
  void SendDurationEvent(const std::string& param, float duration) override;
  void SendNumberEvent(const std::string& eventName, const std::string& parameter, float value) override;
  void SendStringEvent(const std::string& eventName, const std::string& parameter, const std::string& value) override;
  void SendDefeat(const std::string& eventName, const std::string& group, int coins, int score,
                  float distance) override;
  void SendHighScore(const std::string& eventName, const std::string& group, int coins, int score) override;
  void DamageTaken(const std::string& group, const std::string& loop, const std::string& segment,
                   const std::string& block, const std::string& source, float distance) override;
  void SendRewardResultEvent(const std::string& eventName, RewardContentType rewardContentType,
                             RewardQuality firstUpgradeAttempt, RewardQuality secondUpgradeAttempt,
                             RewardQuality thirdUpgradeAttempt, RewardQuality fourthUpgradeAttempt,
                             int rewardQuantity) override;

  // The payload records, written with their field names as members, in this order.
  struct DefeatScreenData {
    std::string group;
    int coins = 0;
    int score = 0;
    float distance = 0;
    template <class V>
    void Members(V& visit) {
      visit("group", group);
      visit("coins", coins);
      visit("score", score);
      visit("distance", distance);
    }
  };
  struct HighScoreData {
    std::string group;
    int coins = 0;
    int score = 0;
    template <class V>
    void Members(V& visit) {
      visit("group", group);
      visit("coins", coins);
      visit("score", score);
    }
  };
  struct DamageTakenData {
    std::string group, loop, segment, block, source;
    float distance = 0;
    template <class V>
    void Members(V& visit) {
      visit("group", group);
      visit("loop", loop);
      visit("segment", segment);
      visit("block", block);
      visit("source", source);
      visit("distance", distance);
    }
  };
  struct MissionCompletedData {
    int level = 0;
    std::string missionName;
    template <class V>
    void Members(V& visit) {
      visit("level", level);
      visit("missionName", missionName);
    }
  };
  struct LevelCompletedData {
    int level = 0;
    template <class V>
    void Members(V& visit) {
      visit("level", level);
    }
  };
  struct RewardResultData {
    std::string rewardContentType, firstUpgradeAttempt, secondUpgradeAttempt, thirdUpgradeAttempt, fourthUpgradeAttempt;
    int rewardQuantity = 0;
    template <class V>
    void Members(V& visit) {
      visit("rewardContentType", rewardContentType);
      visit("firstUpgradeAttempt", firstUpgradeAttempt);
      visit("secondUpgradeAttempt", secondUpgradeAttempt);
      visit("thirdUpgradeAttempt", thirdUpgradeAttempt);
      visit("fourthUpgradeAttempt", fourthUpgradeAttempt);
      visit("rewardQuantity", rewardQuantity);
    }
  };

 private:
  void Send(const std::string& eventName, const std::string& data, bool isPlayStream);
};
