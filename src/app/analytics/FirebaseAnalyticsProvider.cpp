/*
 * Turns each analytics call into one PhoneAnalytics::LogEvent call. The event family becomes a
 * prefix of the name, as in "SCREEN_" or "GP_", and the details become typed parameters. Calls
 * without details go through SendEvent, while the others build their parameter list in place. Two
 * helpers choose the parameter type for values held in an AnalyticsValue, one for settings and one
 * for game events, and they treat 64-bit whole numbers and doubles differently.
 */
#include "app/analytics/FirebaseAnalyticsProvider.h"

#include <type_traits>
#include <vector>

#include "platform/analytics/PhoneAnalytics.h"

using platform::analytics::PhoneAnalytics;
using platform::analytics::PhoneParameter;

namespace {

// Whole numbers and floats go as doubles, anything else as its text form.
PhoneParameter SettingParameter(const std::string& name, const AnalyticsValue& value) {
  // get_if returns null when the variant holds another type, so each test falls through to the
  // next. A setting of 3 is sent as 3.0.
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return {name, static_cast<double>(*whole)};
  if (const auto* single = std::get_if<float>(&value)) return {name, static_cast<double>(*single)};
  // A 64-bit whole number or a double also ends up here and is sent as text, unlike in
  // GameParameter.
  return {name, AnalyticsValueText(value)};
}

// Picks the parameter type at compile time for each type the variant can hold, so a type added to
// AnalyticsValue lands in the text branch until it gets one of its own.
PhoneParameter GameParameter(const std::string& name, const AnalyticsValue& value) {
  return std::visit(
      [&](const auto& held) -> PhoneParameter {
        using T = std::decay_t<decltype(held)>;
        // Both 32-bit types fit a double exactly, so nothing is lost by sharing one numeric form.
        if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
          return {name, static_cast<double>(held)};
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          // Kept whole because a double holds whole numbers exactly only up to 2^53:
          // 9007199254740993 would turn into 9007199254740992.
          return {name, held};
        } else {
          // Takes the whole variant rather than the held value, since AnalyticsValueText works on
          // an AnalyticsValue. The empty alternative comes through here too.
          return {name, AnalyticsValueText(value)};
        }
      },
      value);
}

}  // namespace

// The shared path for events without parameters. It adds no prefix, so the caller passes the
// finished name.
void FirebaseAnalyticsProvider::SendEvent(const std::string& eventName) {
  PhoneAnalytics::LogEvent(eventName);
}

void FirebaseAnalyticsProvider::SendScreenEvent(const std::string& screen) {
  SendEvent("SCREEN_" + screen);
}

void FirebaseAnalyticsProvider::SendButtonEvent(const std::string& button) {
  SendEvent("BUTTON_" + button);
}

void FirebaseAnalyticsProvider::SendTutoEvent(const std::string& eventName) {
  SendEvent("TUTO_" + eventName);
}

void FirebaseAnalyticsProvider::SendGarageEvent(const std::string& eventName, const std::string& carName) {
  PhoneAnalytics::LogEvent("GARAGE_" + eventName, {{"carName", carName}});
}

void FirebaseAnalyticsProvider::SendMissionEvent(const std::string& eventName, int level,
                                                 const std::string& missionName) {
  // The explicit std::int64_t makes the level a whole-number parameter, where a 32-bit setting or
  // game value goes as a double. The braces refuse a narrowing conversion.
  std::vector<PhoneParameter> parameters{{"level", std::int64_t{level}}};
  // An empty name leaves the parameter out instead of sending an empty text: level 4 with no name
  // sends just "level".
  if (!missionName.empty()) parameters.emplace_back("missionName", missionName);
  PhoneAnalytics::LogEvent("MISSION_" + eventName, parameters);
}

void FirebaseAnalyticsProvider::SendSettingsEvent(const std::string& eventName, const std::string& setting,
                                                  const AnalyticsValue& value) {
  // Without a value or without a name there is no parameter to build, so the event still goes out,
  // but bare.
  if (std::holds_alternative<std::monostate>(value) || setting.empty()) {
    SendEvent("SETTINGS_" + eventName);
    return;
  }
  PhoneAnalytics::LogEvent("SETTINGS_" + eventName, {SettingParameter(setting, value)});
}

void FirebaseAnalyticsProvider::SendErrorEvent(const std::string& error) {
  SendEvent("ERROR_" + error);
}

void FirebaseAnalyticsProvider::SendGameEvent(const std::string& eventName,
                                              const std::optional<AnalyticsParameters>& parameters) {
  // This tests for an absent set, not an empty one. A present but empty set goes on below and is
  // logged with an empty parameter list.
  if (!parameters) {
    SendEvent("GP_" + eventName);
    return;
  }
  std::vector<PhoneParameter> converted;
  for (const auto& [name, value] : *parameters) converted.push_back(GameParameter(name, value));
  PhoneAnalytics::LogEvent("GP_" + eventName, converted);
}

void FirebaseAnalyticsProvider::SendLoadingEvent(const std::string& step) {
  SendEvent("LOADING_" + step);
}

// The event name is fixed and the caller's name becomes the parameter key: "race" with 12.5 is
// sent as "DURATION" with race = 12.5.
void FirebaseAnalyticsProvider::SendDurationEvent(const std::string& param, float duration) {
  PhoneAnalytics::LogEvent("DURATION", {{param, static_cast<double>(duration)}});
}

// The name goes out as given, with no family prefix; the same holds for SendStringEvent.
void FirebaseAnalyticsProvider::SendNumberEvent(const std::string& eventName, const std::string& parameter,
                                                float value) {
  PhoneAnalytics::LogEvent(eventName, {{parameter, static_cast<double>(value)}});
}

void FirebaseAnalyticsProvider::SendStringEvent(const std::string& eventName, const std::string& parameter,
                                                const std::string& value) {
  PhoneAnalytics::LogEvent(eventName, {{parameter, value}});
}

// No prefix is added here, because QyrAnalytics already passes the full name "SCREEN_Defeat".
void FirebaseAnalyticsProvider::SendDefeat(const std::string& eventName, const std::string& group, int coins, int score,
                                           float distance) {
  PhoneAnalytics::LogEvent(eventName, {{"group", group},
                                       {"coins", std::int64_t{coins}},
                                       {"score", std::int64_t{score}},
                                       {"distance", static_cast<double>(distance)}});
}

// Logs on whichever device makes the call; the driver check exists in the PlayFab back end and not
// here.
void FirebaseAnalyticsProvider::SendHighScore(const std::string& eventName, const std::string& group, int coins,
                                              int score) {
  PhoneAnalytics::LogEvent(eventName,
                           {{"group", group}, {"coins", std::int64_t{coins}}, {"score", std::int64_t{score}}});
}

void FirebaseAnalyticsProvider::DamageTaken(const std::string& group, const std::string& loop,
                                            const std::string& segment, const std::string& block,
                                            const std::string& source, float distance) {
  // The name is spelled out in full with the "GP_" prefix that SendGameEvent adds, which keeps
  // damage in the same family as the game events.
  PhoneAnalytics::LogEvent("GP_DamageTaken", {{"group", group},
                                              {"loop", loop},
                                              {"segment", segment},
                                              {"block", block},
                                              {"source", source},
                                              {"distance", static_cast<double>(distance)}});
}

void FirebaseAnalyticsProvider::SendRewardResultEvent(const std::string& eventName, RewardContentType rewardContentType,
                                                      RewardQuality firstUpgradeAttempt,
                                                      RewardQuality secondUpgradeAttempt,
                                                      RewardQuality thirdUpgradeAttempt,
                                                      RewardQuality fourthUpgradeAttempt, int rewardQuantity) {
  // The enums travel as the text EnumToString gives and the quantity as a whole number.
  // QyrAnalytics passes "Result", so the name becomes "REWARD_Result".
  PhoneAnalytics::LogEvent("REWARD_" + eventName,
                           {{"rewardContentType", platform::EnumToString(rewardContentType)},
                            {"firstUpgradeAttempt", platform::EnumToString(firstUpgradeAttempt)},
                            {"secondUpgradeAttempt", platform::EnumToString(secondUpgradeAttempt)},
                            {"thirdUpgradeAttempt", platform::EnumToString(thirdUpgradeAttempt)},
                            {"fourthUpgradeAttempt", platform::EnumToString(fourthUpgradeAttempt)},
                            {"rewardQuantity", std::int64_t{rewardQuantity}}});
}
