#include "platform/analytics/VendorAnalytics.h"

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/engine/Logger.h"

namespace platform::analytics {

VendorParameters& VendorParameters::Add(const std::string& name, Value value) {
  for (auto& entry : entries_) {
    if (entry.first == name) {
      entry.second = std::move(value);
      return *this;
    }
  }
  entries_.emplace_back(name, std::move(value));
  return *this;
}

void VendorAnalytics::CustomEvent(const std::string& name) {
  CustomEvent(name, {});
}

void VendorAnalytics::CustomEvent(const std::string& name, const VendorParameters& parameters) {
  if (name.empty()) {
    LogError("VendorAnalytics::CustomEvent : an event needs a name; nothing is recorded");
    return;
  }
  AnalyticsParameters recorded;
  for (const auto& entry : parameters.Entries()) {
    std::visit([&](const auto& v) { recorded.emplace_back(entry.first, AnalyticsValue(v)); }, entry.second);
  }
  AnalyticsRecorder::Current().Record(VENDOR_SDK, name, std::move(recorded));
}

}  // namespace platform::analytics
