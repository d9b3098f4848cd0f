#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// An analytics parameter's value: absent, a flag, a whole number, a float or a text.
using AnalyticsValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// A game event's parameters, in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The value's text form as the back ends write it: "True"/"False" for a flag, numbers in the invariant form,
// "" for an absent value.
std::string AnalyticsValueText(const AnalyticsValue& value);
