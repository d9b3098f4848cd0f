/*
 * Checks DateTime's text forms and its parser, down to the tick of 100 ns. Moments before 1970
 * have negative ticks and must still print and parse correctly.
 */
#include <gtest/gtest.h>

#include "platform/engine/DateTime.h"

namespace platform {
namespace {

TEST(DateTimeTest, WritesSevenFractionDigitsAndReadsAnyFormIso8601Allows) {
  DateTime moment = DateTime::FromParts(2026, 12, 29, 6, 50, 33, 1234567);
  EXPECT_EQ(moment.ToIso8601(), "2026-12-29T06:50:33.1234567Z");
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // Digits past the seventh are cut, not rounded: .12345678901 becomes 1234567 ticks. An offset is
  // taken off to reach UTC, so 07:50 at +01:00 is 06:50. Half a second before 1970 is -5,000,000
  // ticks.
  const Case cases[] = {
      {"2026-12-29T06:50:33.1234567Z", moment},
      {"2026-12-29T06:50:33.12345678901Z", moment},
      {"2026-12-29T07:50:33.1234567+01:00", moment},
      {"2026-12-29T06:50:33Z", DateTime::FromParts(2026, 12, 29, 6, 50, 33)},
      {"1969-12-31T23:59:59.5Z", DateTime::FromTicks(-5'000'000)},
      {"2026-13-01T00:00:00Z", std::nullopt},
      {"2026-12-29 06:50:33Z", std::nullopt},
      {"2026-12-29T06:50:33.Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DateTime::ParseIso8601(c.text), c.expected) << c.text;
}

TEST(DateTimeTest, TimeOfDayShowsTheFractionOnlyWhenThereIsOne) {
  EXPECT_EQ(DateTime::FromParts(2026, 1, 2, 3, 4, 5).TimeOfDayText(), "03:04:05");
  // 10 ticks are one microsecond, written with all seven digits.
  EXPECT_EQ(DateTime::FromParts(2026, 1, 2, 3, 4, 5, 10).TimeOfDayText(), "03:04:05.0000010");
  EXPECT_EQ(DateTime::FromParts(2026, 1, 2, 3, 4, 5).Date(), DateTime::FromParts(2026, 1, 2));
  EXPECT_EQ(DateTime::FromTicks(-1).ToIso8601(), "1969-12-31T23:59:59.9999999Z");
}

}  // namespace
}  // namespace platform
