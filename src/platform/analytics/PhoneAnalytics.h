#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::analytics {

// A parameter of the phone analytics SDK: text, 64-bit integer or double.
struct PhoneParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  PhoneParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
  PhoneParameter(std::string name, const char* text) : name(std::move(name)), value(std::string(text)) {}
  PhoneParameter(std::string name, std::int64_t number) : name(std::move(name)), value(number) {}
  PhoneParameter(std::string name, int number) : name(std::move(name)), value(std::int64_t{number}) {}
  PhoneParameter(std::string name, double number) : name(std::move(name)), value(number) {}
};

// The phone analytics SDK stand-in: logs events on the current device's AnalyticsRecorder.
// An empty event name is refused with an error log.
class PhoneAnalytics {
 public:
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<PhoneParameter>& parameters);
};

}  // namespace platform::analytics
