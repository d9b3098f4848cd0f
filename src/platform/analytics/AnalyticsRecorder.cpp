/*
 * Keeps analytics events in memory for the current device, stamped with frame and unscaled time as
 * they are recorded, and writes them out on request as one JSON line each.
 */
#include "platform/analytics/AnalyticsRecorder.h"

#include <fstream>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"
#include "platform/json/Json.h"

namespace platform::analytics {

namespace {

DeviceLocal<AnalyticsRecorder> current;

Json ValueJson(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        // One value that JSON cannot hold becomes null instead of costing the whole event.
        try {
          return ToJson(v);
        } catch (const JsonError&) {
          return Json(nullptr);  // NaN and infinities
        }
      },
      value);
}

}  // namespace

AnalyticsRecorder& AnalyticsRecorder::Current() {
  return *current;
}

void AnalyticsRecorder::Record(std::string sdk, std::string name, AnalyticsParameters parameters) {
  const Time& time = CurrentTime();
  events_.push_back({std::move(sdk), std::move(name), std::move(parameters), time.FrameCount(), time.UnscaledTime()});
}

// Returns copies, so later recording does not affect them.
std::vector<AnalyticsEvent> AnalyticsRecorder::EventsOf(const std::string& sdk) const {
  std::vector<AnalyticsEvent> found;
  for (const auto& event : events_) {
    if (event.sdk == sdk) found.push_back(event);
  }
  return found;
}

std::string AnalyticsRecorder::ToJsonLine(const AnalyticsEvent& event) {
  Json line = Json::object();
  line["sdk"] = event.sdk;
  line["name"] = event.name;
  line["frame"] = event.frame;
  line["time"] = ToJson(event.unscaledTime);
  Json parameters = Json::object();
  // A repeated parameter name keeps its last value: a=1 followed by a=2 is written as a=2.
  for (const auto& [name, value] : event.parameters) parameters[name] = ValueJson(value);
  line["parameters"] = std::move(parameters);
  return ToJsonText(line);
}

bool AnalyticsRecorder::WriteJsonLines(const std::filesystem::path& file) const {
  // Binary mode keeps each line end a single byte on every platform.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const auto& event : events_) {
    if (!out) break;
    // The text is complete before it is streamed, so a failing event is skipped without leaving
    // half a line.
    try {
      out << ToJsonLine(event) << '\n';
    } catch (const JsonError& error) {
      LogError("AnalyticsRecorder : event '" + event.name + "' not written (" + error.what() + ")");
    }
  }
  // Buffered write errors may surface only here, hence the flush before the final test.
  out.flush();
  if (!out) {
    LogError("AnalyticsRecorder : cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace platform::analytics
