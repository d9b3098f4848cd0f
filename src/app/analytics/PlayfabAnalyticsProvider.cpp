/*
 * Turns each analytics call into one event written through BackendClient for the signed-in player.
 * The public methods build the prefixed name and a JSON text, either from a single member, from a
 * parameter set or from one of the payload records, and then hand both to Send. Send checks the
 * sign-in, wraps the event in a request and starts the call. Failures surface in two ways: a
 * missing sign-in throws at once, while an error answer reaches only the log.
 */
#include "app/analytics/PlayfabAnalyticsProvider.h"

#include "online/PlayFabLogin.h"
#include "online/PlayersManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Device.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

namespace {

// The payload for events without details: an empty JSON object, so that the payload text is still
// valid JSON.
constexpr const char* NO_DATA = "{}";

// A one-member object; the writer escapes the name and the text, and writes numbers with a decimal point.
std::string OneMember(const std::string& name, platform::Json value) {
  platform::Json payload = platform::Json::object();
  // The name becomes the member key, so "carName" with "Buggy" gives an object whose one member is
  // carName. An empty name would still produce a member, with an empty key.
  payload[name] = std::move(value);
  return platform::ToJsonText(payload);
}

std::string TextPayload(const std::string& name, const std::string& text) {
  return OneMember(name, text);
}

std::string NumberPayload(const std::string& name, float number) {
  return OneMember(name, platform::ToJson(number));
}

// Keeps the type of the held value in the JSON instead of turning it all into text.
platform::Json ValueJson(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& held) -> platform::Json {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          // An empty value becomes a JSON null, so the parameter's name still appears in the
          // payload.
          return nullptr;
        } else {
          return platform::ToJson(held);
        }
      },
      value);
}

}  // namespace

// The common exit for the events of this class. The caller passes the finished name and a payload
// that is already JSON text; isPlayStream chooses the event stream over telemetry.
void PlayfabAnalyticsProvider::Send(const std::string& eventName, const std::string& data, bool isPlayStream) {
  auto& client = platform::backend::BackendClient::Current();
  const std::optional<platform::backend::EntityKey>& entity = *PlayFabLogin::playerEntityKey;
  // Both conditions are needed: the client must be signed in, and the entity key must be present
  // because its Id and Type are read below. The throw comes before any request is built, and
  // QyrAnalytics catches it and logs a warning.
  if (!client.IsSignedIn() || !entity) {
    throw platform::backend::BackendException(
        platform::backend::BackendError::Of(platform::backend::BackendErrorCode::NotAuthenticated,
                                            "the player is not signed in; the event " + eventName + " was not sent"));
  }
  // PayloadJSON carries the details as a text that itself contains JSON, not as a nested object.
  // An empty data text is replaced by the empty object here as well. The timestamp is taken in UTC
  // when the event is built, not when the service receives it.
  platform::Json event{
      {"Entity", {{"Id", entity->Id}, {"Type", entity->Type}}},
      {"EventNamespace", "custom"},
      {"Name", eventName},
      {"PayloadJSON", data.empty() ? NO_DATA : data},
      {"OriginalTimestamp", platform::CurrentTime().UtcNow().Date().ToIso8601()},
  };
  // The request takes a list of events, so the single event is wrapped in an array of one.
  platform::Json request{{"Events", platform::Json::array({std::move(event)})}};
  // The callback captures nothing, so it does not depend on this provider or on the strings passed
  // to Send still being alive. An error answer is logged here and never reaches the caller of
  // Send.
  client.Call(isPlayStream ? "WriteEvents" : "WriteTelemetryEvents", std::move(request),
              [](const platform::backend::BackendResult& result) {
                if (result.error) platform::LogInfo("Playfab send events error " + result.error->errorMessage);
              });
}

void PlayfabAnalyticsProvider::SendEvent(const std::string& eventName) {
  Send(eventName, NO_DATA, false);
}

void PlayfabAnalyticsProvider::SendScreenEvent(const std::string& screen) {
  SendEvent("SCREEN_" + screen);
}

void PlayfabAnalyticsProvider::SendButtonEvent(const std::string& button) {
  SendEvent("BUTTON_" + button);
}

void PlayfabAnalyticsProvider::SendTutoEvent(const std::string& eventName) {
  SendEvent("TUTO_" + eventName);
}

void PlayfabAnalyticsProvider::SendGarageEvent(const std::string& eventName, const std::string& carName) {
  Send("GARAGE_" + eventName, TextPayload("carName", carName), false);
}

void PlayfabAnalyticsProvider::SendMissionEvent(const std::string& eventName, int level,
                                                const std::string& missionName) {
  // Two records are used so that an empty name leaves the member out altogether: level 4 gives
  // just level, while level 4 with "Rescue" gives level and missionName.
  std::string data = missionName.empty() ? platform::ToJsonText(LevelCompletedData{level})
                                         : platform::ToJsonText(MissionCompletedData{level, missionName});
  Send("MISSION_" + eventName, data, false);
}

void PlayfabAnalyticsProvider::SendSettingsEvent(const std::string& eventName, const std::string& setting,
                                                 const AnalyticsValue& value) {
  // The empty object stays in place when the value or the setting name is missing, so the event is
  // sent either way.
  std::string data = NO_DATA;
  if (!std::holds_alternative<std::monostate>(value) && !setting.empty()) {
    // A 32-bit whole number goes to the JSON writer as it is, not through NumberPayload, whose
    // float parameter could round it: 16777217 would become 16777216.
    if (const auto* whole = std::get_if<std::int32_t>(&value)) {
      data = OneMember(setting, platform::ToJson(*whole));
    } else if (const auto* single = std::get_if<float>(&value)) {
      data = NumberPayload(setting, *single);
    } else {
      // Other held types are written as JSON text, so a 64-bit number or a double arrives here as
      // a string.
      data = TextPayload(setting, AnalyticsValueText(value));
    }
  }
  Send("SETTINGS_" + eventName, data, false);
}

void PlayfabAnalyticsProvider::SendErrorEvent(const std::string& error) {
  SendEvent("ERROR_" + error);
}

void PlayfabAnalyticsProvider::SendGameEvent(const std::string& eventName,
                                             const std::optional<AnalyticsParameters>& parameters) {
  std::string data = NO_DATA;
  // An absent set and an empty one both end up as an object without members.
  if (parameters) {
    platform::Json payload = platform::Json::object();
    // Assigning by key means that a repeated name would keep its last value.
    for (const auto& [name, value] : *parameters) payload[name] = ValueJson(value);
    data = platform::ToJsonText(payload);
  }
  Send("GP_" + eventName, data, false);
}

void PlayfabAnalyticsProvider::SendLoadingEvent(const std::string& step) {
  SendEvent("LOADING_" + step);
}

// The caller's name is the member key under the fixed event name: "race" with 12.5 gives a
// "DURATION" event with race at 12.5.
void PlayfabAnalyticsProvider::SendDurationEvent(const std::string& param, float duration) {
  Send("DURATION", NumberPayload(param, duration), false);
}

void PlayfabAnalyticsProvider::SendNumberEvent(const std::string& eventName, const std::string& parameter,
                                               float value) {
  Send(eventName, NumberPayload(parameter, value), false);
}

void PlayfabAnalyticsProvider::SendStringEvent(const std::string& eventName, const std::string& parameter,
                                               const std::string& value) {
  Send(eventName, TextPayload(parameter, value), false);
}

void PlayfabAnalyticsProvider::SendDefeat(const std::string& eventName, const std::string& group, int coins, int score,
                                          float distance) {
  Send(eventName, platform::ToJsonText(DefeatScreenData{group, coins, score, distance}), false);
}

// On a device whose player is not the driver this returns before Send, so no sign-in check takes
// place there.
void PlayfabAnalyticsProvider::SendHighScore(const std::string& eventName, const std::string& group, int coins,
                                             int score) {
  // The duo's high score is written once, by the driver's device.
  if (!PlayersManager::Instance().IsLocalPlayerDriver()) return;
  // The true flag selects "WriteEvents"; the other calls in this class pass false and go out as
  // telemetry.
  Send(eventName, platform::ToJsonText(HighScoreData{group, coins, score}), true);
}

void PlayfabAnalyticsProvider::DamageTaken(const std::string& group, const std::string& loop,
                                           const std::string& segment, const std::string& block,
                                           const std::string& source, float distance) {
  Send("GP_DamageTaken", platform::ToJsonText(DamageTakenData{group, loop, segment, block, source, distance}), false);
}

void PlayfabAnalyticsProvider::SendRewardResultEvent(const std::string& eventName, RewardContentType rewardContentType,
                                                     RewardQuality firstUpgradeAttempt,
                                                     RewardQuality secondUpgradeAttempt,
                                                     RewardQuality thirdUpgradeAttempt,
                                                     RewardQuality fourthUpgradeAttempt, int rewardQuantity) {
  // The record is filled by position, so these values must stay in the order of its fields. Five
  // of the six are strings, and swapping two of them would still compile.
  RewardResultData data{platform::EnumToString(rewardContentType),    platform::EnumToString(firstUpgradeAttempt),
                        platform::EnumToString(secondUpgradeAttempt), platform::EnumToString(thirdUpgradeAttempt),
                        platform::EnumToString(fourthUpgradeAttempt), rewardQuantity};
  Send("REWARD_" + eventName, platform::ToJsonText(data), false);
}
