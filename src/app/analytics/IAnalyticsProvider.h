/*
 * Defines the calls that an analytics back end answers, so that QyrAnalytics can pass one event to
 * several services without knowing their formats. An implementation decides the final event name
 * and how the details are encoded. The calls return nothing, so a failure shows to the caller only
 * as an exception, which QyrAnalytics turns into a warning if it derives from std::exception.
 */
#pragma once

#include <optional>
#include <string>

#include "app/analytics/AnalyticsValue.h"
#include "app/common/RewardContentType.h"
#include "app/common/RewardQuality.h"

// One analytics back end: each event family in the shape of one outside service.
class IAnalyticsProvider {
 public:
  // Virtual so that deleting an implementation through a base pointer runs its own destructor.
  virtual ~IAnalyticsProvider() = default;

  virtual void SendScreenEvent(const std::string& screen) = 0;
  virtual void SendButtonEvent(const std::string& button) = 0;
  virtual void SendTutoEvent(const std::string& eventName) = 0;
  virtual void SendGarageEvent(const std::string& eventName, const std::string& carName) = 0;
  virtual void SendMissionEvent(const std::string& eventName, int level, const std::string& missionName) = 0;
  // An empty setting or a value holding std::monostate means that there is no detail to attach.
  virtual void SendSettingsEvent(const std::string& eventName, const std::string& setting,
                                 const AnalyticsValue& value) = 0;
  virtual void SendErrorEvent(const std::string& error) = 0;
  // std::nullopt stands for an event without parameters.
  virtual void SendGameEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) = 0;
  virtual void SendLoadingEvent(const std::string& step) = 0;
  // The param text names the thing that was timed; QyrAnalytics passes the timer's name and the
  // seconds.
  virtual void SendDurationEvent(const std::string& param, float duration) = 0;
  virtual void SendNumberEvent(const std::string& eventName, const std::string& parameter, float value) = 0;
  virtual void SendStringEvent(const std::string& eventName, const std::string& parameter,
                               const std::string& value) = 0;
  virtual void SendDefeat(const std::string& eventName, const std::string& group, int coins, int score,
                          float distance) = 0;
  // A back end may decline to send: the PlayFab one skips devices whose player is not the driver.
  virtual void SendHighScore(const std::string& eventName, const std::string& group, int coins, int score) = 0;
  virtual void DamageTaken(const std::string& group, const std::string& loop, const std::string& segment,
                           const std::string& block, const std::string& source, float distance) = 0;
  virtual void SendRewardResultEvent(const std::string& eventName, RewardContentType rewardContentType,
                                     RewardQuality firstUpgradeAttempt, RewardQuality secondUpgradeAttempt,
                                     RewardQuality thirdUpgradeAttempt, RewardQuality fourthUpgradeAttempt,
                                     int rewardQuantity) = 0;
};
