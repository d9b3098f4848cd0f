/*
 * Checks that an event has a name and passes it with its parameters to the current device's
 * recorder, marked as the phone SDK's.
 */
#include "platform/analytics/PhoneAnalytics.h"

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/engine/Logger.h"

namespace platform::analytics {

void PhoneAnalytics::LogEvent(const std::string& name) {
  LogEvent(name, {});
}

void PhoneAnalytics::LogEvent(const std::string& name, const std::vector<PhoneParameter>& parameters) {
  if (name.empty()) {
    LogError("PhoneAnalytics::LogEvent : an event needs a name; nothing is logged");
    return;
  }
  AnalyticsParameters recorded;
  for (const auto& parameter : parameters) {
    // Whatever type the parameter holds is carried over into the recorder's own variant, in the
    // order given.
    std::visit([&](const auto& value) { recorded.emplace_back(parameter.name, AnalyticsValue(value)); },
               parameter.value);
  }
  AnalyticsRecorder::Current().Record(PHONE_SDK, name, std::move(recorded));
}

}  // namespace platform::analytics
