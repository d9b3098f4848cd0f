#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::analytics {

// A parameter value as an SDK received it (each SDK takes only some of these types).
using AnalyticsValue = std::variant<int, std::int64_t, float, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Names of the SDK stand-ins in the record.
inline constexpr const char* PHONE_SDK = "phone";
inline constexpr const char* VENDOR_SDK = "vendor";

struct AnalyticsEvent {
  std::string sdk;
  std::string name;
  AnalyticsParameters parameters;  // in the order given
  std::int64_t frame = 0;
  double unscaledTime = 0;
};

// The current device's analytics events, from every SDK stand-in, in the order sent.
class AnalyticsRecorder {
 public:
  static AnalyticsRecorder& Current();

  void Record(std::string sdk, std::string name, AnalyticsParameters parameters);
  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  std::vector<AnalyticsEvent> EventsOf(const std::string& sdk) const;

  // One JSON object per line: {"sdk","name","frame","time","parameters":{name: value}}, numbers as
  // numbers in their shortest form (a non-finite one as null). Replaces the file; false (logged)
  // when it cannot be written.
  bool WriteJsonLines(const std::filesystem::path& file) const;
  static std::string ToJsonLine(const AnalyticsEvent& event);

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace platform::analytics
