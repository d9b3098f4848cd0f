#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json/EnumNames.h"

namespace platform::analytics {

// The ordered parameter dictionary of a custom event: float, int or text values; enum values go
// by their names.
class VendorParameters {
 public:
  using Value = std::variant<float, int, std::string>;

  // A name given again replaces its value in place.
  VendorParameters& Add(const std::string& name, Value value);
  VendorParameters& Add(const std::string& name, const char* text) { return Add(name, Value(std::string(text))); }
  VendorParameters& Add(const std::string& name, int number) { return Add(name, Value(number)); }
  // Doubles travel as floats, as the service takes them.
  VendorParameters& Add(const std::string& name, double number) { return Add(name, Value(static_cast<float>(number))); }
  template <NamedEnum E>
  VendorParameters& Add(const std::string& name, E value) {
    return Add(name, Value(EnumToString(value)));
  }
  const std::vector<std::pair<std::string, Value>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, Value>> entries_;
};

// The engine vendor's analytics stand-in: records custom events on the current device's
// AnalyticsRecorder. An empty event name is refused with an error log.
class VendorAnalytics {
 public:
  static void CustomEvent(const std::string& name);
  static void CustomEvent(const std::string& name, const VendorParameters& parameters);
};

}  // namespace platform::analytics
