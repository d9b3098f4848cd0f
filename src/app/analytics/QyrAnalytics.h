#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/analytics/AnalyticsValue.h"
#include "app/analytics/IAnalyticsProvider.h"

// The one door for analytics: every operation hands its event to each registered back end in order.
// A back end that throws costs a warning; the others still get the event. Per device.
class QyrAnalytics {
 public:
  QyrAnalytics() = delete;

  static void AddProvider(std::shared_ptr<IAnalyticsProvider> provider);
  static void ClearProviders();
  static std::size_t ProviderCount();

  static void ScreenEvent(const std::string& screen);
  static void ButtonEvent(const std::string& buttonName);
  static void TutoEvent(const std::string& eventName);
  static void LoadingEvent(const std::string& step);
  static void ErrorEvent(const std::string& error);
  static void SettingEvent(const std::string& eventName, const std::string& setting = "",
                           const AnalyticsValue& value = {});
  static void GameEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters = {});
  static void DamageTaken(const std::string& group, const std::string& loop, const std::string& segment,
                          const std::string& block, const std::string& source, float distance);
  static void GarageEvent(const std::string& eventName, const std::string& carName);
  static void MissionEvent(const std::string& eventName, int level, const std::string& missionName);
  // Always named "Result".
  static void RewardResultEvent(RewardContentType rewardContentType, RewardQuality firstUpgradeAttempt,
                                RewardQuality secondUpgradeAttempt, RewardQuality thirdUpgradeAttempt,
                                RewardQuality fourthUpgradeAttempt, int rewardQuantity);
  static void DefeatEvent(const std::string& group, int coins, int score, float distance);
  static void HighScoreEvent(const std::string& group, int coins, int score);

  // Named timers on unscaled time: a start replaces an earlier one; a submit sends the seconds since the
  // start and keeps the timer; submit and clear of an unknown timer do nothing.
  static void StartTimer(const std::string& timer);
  static void SubmitTimer(const std::string& timer);
  static void ClearTimer(const std::string& timer);
};
