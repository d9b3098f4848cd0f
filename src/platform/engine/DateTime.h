#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A UTC instant in ticks of 100 ns since 1970-01-01T00:00:00Z.
class DateTime {
 public:
  static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

  constexpr DateTime() = default;
  static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
  static DateTime FromUnixSeconds(double seconds);
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            std::int64_t fractionTicks = 0);

  std::int64_t Ticks() const { return ticks_; }
  double UnixSeconds() const { return static_cast<double>(ticks_) / TICKS_PER_SECOND; }
  DateTime AddSeconds(double seconds) const;
  // Midnight of the same UTC day.
  DateTime Date() const;

  // "2026-12-29T06:50:33.1234567Z": seven fraction digits, as the JSON writer gives dates.
  std::string ToIso8601() const;
  // Any fraction length, "Z" or a "+hh:mm"/"-hh:mm" offset; nullopt when the text is not a date.
  static std::optional<DateTime> ParseIso8601(std::string_view text);
  // "hh:mm:ss", followed by ".fffffff" only when the fraction is not zero.
  std::string TimeOfDayText() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  std::int64_t ticks_ = 0;
};

}  // namespace platform
