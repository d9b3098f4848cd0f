/*
 * Declares a back end that answers every call of IAnalyticsProvider and adds no method or field of
 * its own. QyrAnalytics can hold it through the base pointer beside the other back ends and hand
 * it the same events. The override marks make the compiler reject a signature that drifts from the
 * interface.
 */
#pragma once

#include <string>

#include "app/analytics/IAnalyticsProvider.h"

// Analytics to the engine vendor's service: the family alone is the event name ("SCREEN"), and the detail
// name travels as the parameter "name" beside the others, in an ordered dictionary.
class EngineAnalyticsProvider : public IAnalyticsProvider {
 public:
  void SendScreenEvent(const std::string& screen) override;
  void SendButtonEvent(const std::string& button) override;
  void SendTutoEvent(const std::string& eventName) override;
  void SendGarageEvent(const std::string& eventName, const std::string& carName) override;
  // In the other back ends an empty missionName means a mission known by its level alone.
  void SendMissionEvent(const std::string& eventName, int level, const std::string& missionName) override;
  // The value is a variant that can also hold nothing, so a settings event may come with no detail
  // to report.
  void SendSettingsEvent(const std::string& eventName, const std::string& setting,
                         const AnalyticsValue& value) override;
  void SendErrorEvent(const std::string& error) override;
  // An absent optional and a present but empty set are different inputs here.
  void SendGameEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) override;
  void SendLoadingEvent(const std::string& step) override;
  void SendDurationEvent(const std::string& param, float duration) override;
  void SendNumberEvent(const std::string& eventName, const std::string& parameter, float value) override;
  void SendStringEvent(const std::string& eventName, const std::string& parameter, const std::string& value) override;
  void SendDefeat(const std::string& eventName, const std::string& group, int coins, int score,
                  float distance) override;
  void SendHighScore(const std::string& eventName, const std::string& group, int coins, int score) override;
  // No event name is passed in, so the name has to come from the implementation.
  void DamageTaken(const std::string& group, const std::string& loop, const std::string& segment,
                   const std::string& block, const std::string& source, float distance) override;
  void SendRewardResultEvent(const std::string& eventName, RewardContentType rewardContentType,
                             RewardQuality firstUpgradeAttempt, RewardQuality secondUpgradeAttempt,
                             RewardQuality thirdUpgradeAttempt, RewardQuality fourthUpgradeAttempt,
                             int rewardQuantity) override;
};
