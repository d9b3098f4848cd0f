/*
 * Hands each analytics event to the registered back ends in turn and keeps the named timers behind
 * duration events. The static methods wrap one provider call in a lambda and pass it to Forward,
 * which walks the list and turns a provider's exception into a warning. Providers and timers live
 * together in one per-device state. Providers have to be added before an event is raised, since
 * events are not stored for later.
 */
#include "app/analytics/QyrAnalytics.h"

#include <exception>
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeName.h"

namespace {

// The provider list keeps the order of registration, which is also the order of delivery. The
// timers map a name to its start time in unscaled seconds.
struct AnalyticsState {
  std::vector<std::shared_ptr<IAnalyticsProvider>> providers;
  std::map<std::string, float> timers;
};

platform::DeviceLocal<AnalyticsState> state;

// The warning names the error's type as well as its message, as the other back ends' failures are told apart.
std::string Describe(const std::exception& error) {
  // The reference matters: typeid on it gives the type actually thrown, while a copy would be cut
  // down to std::exception.
  return platform::SimpleTypeName(typeid(error)) + ": " + error.what();
}

// Runs send on each provider before it returns, which is why the callers' lambdas may capture
// their arguments by reference. The try block sits inside the loop, so one failure does not end
// the walk.
void Forward(const std::function<void(IAnalyticsProvider&)>& send,
             const std::function<std::string(const std::exception&)>& warning = Describe) {
  // A copy, so that a back end registering another during delivery does not disturb the walk.
  const auto providers = state->providers;
  for (const auto& provider : providers) {
    // AddProvider accepts a null pointer, so it is skipped here; ProviderCount still counts it.
    if (!provider) continue;
    try {
      send(*provider);
    } catch (const std::exception& error) {
      platform::LogWarning(warning(error));
    }
  }
}

// Both ends of a timer are read through this function, so they share one clock and one precision.
float UnscaledNow() {
  return static_cast<float>(platform::Device::Current().GetTime().UnscaledTime());
}

}  // namespace

void QyrAnalytics::AddProvider(std::shared_ptr<IAnalyticsProvider> provider) {
  state->providers.push_back(std::move(provider));
}

// Drops the providers but leaves running timers alone. A delivery already under way finishes,
// because its copied list shares ownership.
void QyrAnalytics::ClearProviders() {
  state->providers.clear();
}

std::size_t QyrAnalytics::ProviderCount() {
  return state->providers.size();
}

void QyrAnalytics::ScreenEvent(const std::string& screen) {
  Forward([&](IAnalyticsProvider& p) { p.SendScreenEvent(screen); });
}

void QyrAnalytics::ButtonEvent(const std::string& buttonName) {
  Forward([&](IAnalyticsProvider& p) { p.SendButtonEvent(buttonName); });
}

void QyrAnalytics::TutoEvent(const std::string& eventName) {
  Forward([&](IAnalyticsProvider& p) { p.SendTutoEvent(eventName); });
}

void QyrAnalytics::LoadingEvent(const std::string& step) {
  Forward([&](IAnalyticsProvider& p) { p.SendLoadingEvent(step); });
}

void QyrAnalytics::ErrorEvent(const std::string& error) {
  Forward([&](IAnalyticsProvider& p) { p.SendErrorEvent(error); });
}

void QyrAnalytics::SettingEvent(const std::string& eventName, const std::string& setting, const AnalyticsValue& value) {
  Forward([&](IAnalyticsProvider& p) { p.SendSettingsEvent(eventName, setting, value); });
}

void QyrAnalytics::GameEvent(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) {
  // Replaces the default warning with one that names the event and leaves out the error type: a
  // failure "offline" on "Jump" logs "Error sending Jump event: offline".
  Forward([&](IAnalyticsProvider& p) { p.SendGameEvent(eventName, parameters); },
          [&](const std::exception& error) {
            return "Error sending " + eventName + " event: " + std::string(error.what());
          });
}

void QyrAnalytics::DamageTaken(const std::string& group, const std::string& loop, const std::string& segment,
                               const std::string& block, const std::string& source, float distance) {
  Forward([&](IAnalyticsProvider& p) { p.DamageTaken(group, loop, segment, block, source, distance); });
}

void QyrAnalytics::GarageEvent(const std::string& eventName, const std::string& carName) {
  Forward([&](IAnalyticsProvider& p) { p.SendGarageEvent(eventName, carName); });
}

void QyrAnalytics::MissionEvent(const std::string& eventName, int level, const std::string& missionName) {
  Forward([&](IAnalyticsProvider& p) { p.SendMissionEvent(eventName, level, missionName); });
}

void QyrAnalytics::RewardResultEvent(RewardContentType rewardContentType, RewardQuality firstUpgradeAttempt,
                                     RewardQuality secondUpgradeAttempt, RewardQuality thirdUpgradeAttempt,
                                     RewardQuality fourthUpgradeAttempt, int rewardQuantity) {
  Forward([&](IAnalyticsProvider& p) {
    // The name is passed without its family; the phone and PlayFab back ends make it
    // "REWARD_Result".
    p.SendRewardResultEvent("Result", rewardContentType, firstUpgradeAttempt, secondUpgradeAttempt, thirdUpgradeAttempt,
                            fourthUpgradeAttempt, rewardQuantity);
  });
}

void QyrAnalytics::DefeatEvent(const std::string& group, int coins, int score, float distance) {
  // Here the full name is passed, since those two back ends send a defeat or high score name
  // unchanged.
  Forward([&](IAnalyticsProvider& p) { p.SendDefeat("SCREEN_Defeat", group, coins, score, distance); });
}

void QyrAnalytics::HighScoreEvent(const std::string& group, int coins, int score) {
  Forward([&](IAnalyticsProvider& p) { p.SendHighScore("SCREEN_HighScore", group, coins, score); });
}

void QyrAnalytics::StartTimer(const std::string& timer) {
  state->timers[timer] = UnscaledNow();
}

void QyrAnalytics::SubmitTimer(const std::string& timer) {
  const float now = UnscaledNow();
  // find is used because operator[] would create an unknown timer starting at zero, and the whole
  // clock reading would then be sent as its duration.
  const auto found = state->timers.find(timer);
  if (found == state->timers.end()) return;
  // Worked out once, so all back ends report the same figure. A timer started at 10.0 and
  // submitted at 12.5 sends 2.5; submitted again at 15.0 it sends 5.0.
  const float duration = now - found->second;
  Forward([&](IAnalyticsProvider& p) { p.SendDurationEvent(timer, duration); });
}

void QyrAnalytics::ClearTimer(const std::string& timer) {
  // Erasing by key does nothing when the name is absent, so no check is needed.
  state->timers.erase(timer);
}
