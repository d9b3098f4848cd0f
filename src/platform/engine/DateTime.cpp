/*
 * Converts between ticks and calendar dates, and writes and reads ISO 8601 text. Dates pass
 * through a day number counted from 1970-01-01, with DaysFromCivil and CivilFromDays as each
 * other's inverse. Instants before 1970 have negative ticks, so days are split off with FloorDiv,
 * which keeps the time of day from going negative.
 */
#include "platform/engine/DateTime.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr std::int64_t TICKS_PER_DAY = 86'400LL * DateTime::TICKS_PER_SECOND;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years start in March here, which puts the leap day last; January and February count towards
  // the year before.
  y -= m <= 2;
  // An era is 400 years or 146097 days. Subtracting 399 makes the division round down for negative
  // years: y = -1 gives era -1 and yoe 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, unsigned& month, unsigned& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing by 365, so the last day of a leap year
  // does not spill into the next one.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  // mp 0 is March, so 10 and 11 are January and February, for which the next line adds the year
  // taken off in DaysFromCivil.
  month = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  // Integer division truncates towards zero, so 1 is taken off when a remainder is left and the
  // signs differ: -1 tick over a day gives -1, not 0.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& out) {
  out = 0;
  for (int i = 0; i < count; ++i, ++pos) {
    // On failure pos has already moved and out holds a partial number, so callers must give up.
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') return false;
    out = out * 10 + (text[pos] - '0');
  }
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
  // Rounds to the nearest tick. A double near 1.8e9 seconds has steps of about 2.4e-7 s, so the
  // last tick digit is not reliable.
  return DateTime(static_cast<std::int64_t>(std::llround(seconds * TICKS_PER_SECOND)));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             std::int64_t fractionTicks) {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // Time parts are not range-checked but simply carry: second 60 becomes second 0 of the next
  // minute.
  return DateTime(days * TICKS_PER_DAY + ((hour * 60LL + minute) * 60LL + second) * TICKS_PER_SECOND + fractionTicks);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Only the difference passes through double; the ticks are added as integers and keep their
  // precision.
  return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(seconds * TICKS_PER_SECOND)));
}

DateTime DateTime::Date() const {
  return DateTime(FloorDiv(ticks_, TICKS_PER_DAY) * TICKS_PER_DAY);
}

std::string DateTime::ToIso8601() const {
  std::int64_t days = FloorDiv(ticks_, TICKS_PER_DAY);
  // One tick before 1970 gives days -1 and rest 863999999999, printed as
  // 1969-12-31T23:59:59.9999999Z.
  std::int64_t rest = ticks_ - days * TICKS_PER_DAY;
  int year;
  unsigned month, day;
  CivilFromDays(days, year, month, day);
  std::int64_t secs = rest / TICKS_PER_SECOND;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%07lldZ", year, month, day,
                static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60),
                static_cast<long long>(rest % TICKS_PER_SECOND));
  return buffer;
}

std::string DateTime::TimeOfDayText() const {
  std::int64_t rest = ticks_ - FloorDiv(ticks_, TICKS_PER_DAY) * TICKS_PER_DAY;
  std::int64_t secs = rest / TICKS_PER_SECOND;
  std::int64_t fraction = rest % TICKS_PER_SECOND;
  char buffer[32];
  int n = std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(secs / 3600),
                        static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  if (fraction != 0) std::snprintf(buffer + n, sizeof buffer - n, ".%07lld", static_cast<long long>(fraction));
  return buffer;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  std::size_t pos = 0;
  int year, month, day, hour, minute, second;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
      !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
    return std::nullopt;
  // Second 60 is let through for leap seconds; FromParts carries it into the next minute.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    std::int64_t scale = TICKS_PER_SECOND;
    std::size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits after the seventh are read but dropped, not rounded: ".12345678" gives 1234567
      // ticks.
      if (scale > 1) {
        scale /= 10;
        fraction += (text[pos] - '0') * scale;
      }
      ++pos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
  }
  std::int64_t offsetTicks = 0;
  if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    int sign = text[pos] == '-' ? -1 : 1;
    ++pos;
    int oh, om;
    if (!ReadDigits(text, pos, 2, oh) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, om)) return std::nullopt;
    // The offset is subtracted at the end: 12:00:00+02:00 becomes 10:00:00 UTC.
    offsetTicks = sign * (oh * 60LL + om) * 60LL * TICKS_PER_SECOND;
  }
  if (pos != text.size()) return std::nullopt;
  return DateTime(FromParts(year, month, day, hour, minute, second, fraction).ticks_ - offsetTicks);
}

}  // namespace platform
