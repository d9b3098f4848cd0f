/*
 * Visits the variant with one generic lambda whose branch is chosen at compile time from the held
 * type.
 */
#include "app/analytics/AnalyticsValue.h"

#include <type_traits>

#include "platform/localisation/Culture.h"

std::string AnalyticsValueText(const AnalyticsValue& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          // The flag must be tested before the integral branch below: bool is an integral type
          // too, and true would come out as "1".
          return "";
        } else if constexpr (std::is_same_v<T, bool>) {
          return held ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_integral_v<T>) {
          return std::to_string(held);
        } else {
          return platform::Culture::InvariantText(held);
        }
      },
      value);
}
