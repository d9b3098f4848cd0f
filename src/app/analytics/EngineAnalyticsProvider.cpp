/*
 * Translates the game's analytics calls into custom events of the vendor's service, each sent at
 * once with no state kept between calls. Most go out under a fixed event name such as "SCREEN" or
 * "MISSION", with a "name" parameter that tells the cases apart; the number, string, defeat and
 * high score events take their event name from the caller instead. Loosely typed values pass
 * through NumberOrText before they are added.
 */
#include "app/analytics/EngineAnalyticsProvider.h"

#include "platform/analytics/VendorAnalytics.h"

using platform::analytics::VendorAnalytics;
using platform::analytics::VendorParameters;

namespace {

// Shared form of the events that carry nothing but a name: the category becomes the event name and
// the detail its "name" parameter.
void Named(const std::string& eventName, const std::string& name) {
  VendorAnalytics::CustomEvent(eventName, VendorParameters().Add("name", name));
}

// Whole numbers and floats go as floats, anything else as its text form.
VendorParameters::Value NumberOrText(const AnalyticsValue& value) {
  // Of the numeric types, only int32_t and float are matched here; an int64_t or double falls
  // through and is sent as text. A float holds whole numbers exactly up to 16777216, so 16777217
  // would arrive as 16777216.
  if (const auto* whole = std::get_if<std::int32_t>(&value)) return static_cast<float>(*whole);
  if (const auto* single = std::get_if<float>(&value)) return *single;
  return AnalyticsValueText(value);
}

}  // namespace

void EngineAnalyticsProvider::SendScreenEvent(const std::string& screen) {
  Named("SCREEN", screen);
}

void EngineAnalyticsProvider::SendButtonEvent(const std::string& button) {
  Named("BUTTON", button);
}

void EngineAnalyticsProvider::SendTutoEvent(const std::string& eventName) {
  Named("TUTO", eventName);
}

void EngineAnalyticsProvider::SendGarageEvent(const std::string& eventName, const std::string& carName) {
  VendorAnalytics::CustomEvent("GARAGE", VendorParameters().Add("name", eventName).Add("carName", carName));
}

void EngineAnalyticsProvider::SendMissionEvent(const std::string& eventName, int level,
                                               const std::string& missionName) {
  VendorParameters parameters;
  parameters.Add("name", eventName).Add("level", level);
  // With no mission name the key is left out altogether, rather than sent with an empty text.
  if (!missionName.empty()) parameters.Add("missionName", missionName);
  VendorAnalytics::CustomEvent("MISSION", parameters);
}

void EngineAnalyticsProvider::SendSettingsEvent(const std::string& eventName, const std::string& setting,
                                                const AnalyticsValue& value) {
  VendorParameters parameters;
  parameters.Add("name", eventName);
  // The setting's own name serves as the parameter key, so both a key and a value are needed. If
  // either is lacking, the event still goes out with its "name" alone. A flag set to false counts
  // as a value and is sent as "False".
  if (!std::holds_alternative<std::monostate>(value) && !setting.empty()) parameters.Add(setting, NumberOrText(value));
  VendorAnalytics::CustomEvent("SETTINGS", parameters);
}

void EngineAnalyticsProvider::SendErrorEvent(const std::string& error) {
  Named("ERROR", error);
}

void EngineAnalyticsProvider::SendGameEvent(const std::string& eventName,
                                            const std::optional<AnalyticsParameters>& parameters) {
  VendorParameters converted;
  converted.Add("name", eventName);
  // No parameter list and an empty one give the same event, with just its "name".
  if (parameters) {
    for (const auto& [name, value] : *parameters) {
      // An absent value keeps its key and is sent as the text "null". Without this branch
      // NumberOrText would give "", which could not be told from a parameter that holds an empty
      // text.
      if (std::holds_alternative<std::monostate>(value)) {
        converted.Add(name, "null");
      } else {
        converted.Add(name, NumberOrText(value));
      }
    }
  }
  // DamageTaken sends under "GP" as well, so "name" is what separates its events from these.
  VendorAnalytics::CustomEvent("GP", converted);
}

void EngineAnalyticsProvider::SendLoadingEvent(const std::string& step) {
  Named("LOADING", step);
}

void EngineAnalyticsProvider::SendDurationEvent(const std::string& param, float duration) {
  VendorAnalytics::CustomEvent("DURATION", VendorParameters().Add("name", param).Add("duration", duration));
}

void EngineAnalyticsProvider::SendNumberEvent(const std::string& eventName, const std::string& parameter, float value) {
  // The caller chooses both the event name and the single key, and no "name" parameter is added,
  // unlike in the category events above.
  VendorAnalytics::CustomEvent(eventName, VendorParameters().Add(parameter, value));
}

void EngineAnalyticsProvider::SendStringEvent(const std::string& eventName, const std::string& parameter,
                                              const std::string& value) {
  // The value is sent even when it is empty, whereas SendMissionEvent drops an empty mission name.
  VendorAnalytics::CustomEvent(eventName, VendorParameters().Add(parameter, value));
}

void EngineAnalyticsProvider::SendDefeat(const std::string& eventName, const std::string& group, int coins, int score,
                                         float distance) {
  // "name" is fixed to "defeat" while the event name varies, so defeats reported under different
  // event names still share one "name" value.
  VendorAnalytics::CustomEvent(eventName, VendorParameters()
                                              .Add("name", "defeat")
                                              .Add("group", group)
                                              .Add("coins", coins)
                                              .Add("score", score)
                                              .Add("distance", distance));
}

void EngineAnalyticsProvider::SendHighScore(const std::string& eventName, const std::string& group, int coins,
                                            int score) {
  // Built like the defeat event, with its own fixed "name" and no distance.
  VendorAnalytics::CustomEvent(
      eventName,
      VendorParameters().Add("name", "HighScore").Add("group", group).Add("coins", coins).Add("score", score));
}

void EngineAnalyticsProvider::DamageTaken(const std::string& group, const std::string& loop, const std::string& segment,
                                          const std::string& block, const std::string& source, float distance) {
  // Five of the arguments are strings in a row, so the compiler cannot catch two that are swapped;
  // callers must keep the order group, loop, segment, block, source.
  VendorAnalytics::CustomEvent("GP", VendorParameters()
                                         .Add("name", "DamageTaken")
                                         .Add("group", group)
                                         .Add("loop", loop)
                                         .Add("segment", segment)
                                         .Add("block", block)
                                         .Add("source", source)
                                         .Add("distance", distance));
}

void EngineAnalyticsProvider::SendRewardResultEvent(const std::string& eventName, RewardContentType rewardContentType,
                                                    RewardQuality firstUpgradeAttempt,
                                                    RewardQuality secondUpgradeAttempt,
                                                    RewardQuality thirdUpgradeAttempt,
                                                    RewardQuality fourthUpgradeAttempt, int rewardQuantity) {
  // All four upgrade attempts are sent on each call, each under its own key, whether or not their
  // values differ. They share one type, so a swapped pair would compile and report the attempts in
  // the wrong order.
  VendorAnalytics::CustomEvent("REWARD", VendorParameters()
                                             .Add("name", eventName)
                                             .Add("rewardContentType", rewardContentType)
                                             .Add("firstUpgradeAttempt", firstUpgradeAttempt)
                                             .Add("secondUpgradeAttempt", secondUpgradeAttempt)
                                             .Add("thirdUpgradeAttempt", thirdUpgradeAttempt)
                                             .Add("fourthUpgradeAttempt", fourthUpgradeAttempt)
                                             .Add("rewardQuantity", rewardQuantity));
}
