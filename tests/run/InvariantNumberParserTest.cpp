/*
 * Checks InvariantNumberParser against two tables, one of whole numbers and one of floats, where
 * an empty optional stands for a text that must be refused. A last test takes the opposite way,
 * writing floats with Culture::InvariantText and parsing them back, so that writer and parser are
 * held to the same format.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <optional>

#include "platform/localisation/Culture.h"
#include "run/InvariantNumberParser.h"

namespace {

struct IntCase {
  const char* text;
  std::optional<std::int32_t> value;
};

// The bytes \xC2\xA4 are the currency sign in UTF-8. Where a 5 follows directly, the literal is
// split in two, since a hex escape would take the 5 as one more of its digits. The exponent counts
// before the value is judged whole: "1.5E+1" is 1.5 × 10 = 15 and passes, while "1.5" is refused.
const IntCase INT_CASES[] = {
    {"42", 42},
    {" \t42\n ", 42},
    {"+42", 42},
    {"-42", -42},
    {"42-", -42},
    {"(42)", -42},
    {"(42 )", -42},
    {"1,000", 1000},
    {"1,2,,3", 123},
    {"000012", 12},
    {"\xC2\xA4"
     "5",
     5},
    {"5 \xC2\xA4", 5},
    {"-\xC2\xA4 5", -5},
    {"1.0", 1},
    {"1e2", 100},
    {"1.5E+1", 15},
    {"0.0", 0},
    {"-0", 0},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"abc", std::nullopt},
    {"1.5", std::nullopt},         // a fraction is no whole number
    {"2147483648", std::nullopt},  // beyond 32 bits
    {"-2147483649", std::nullopt},
    {"1e10", std::nullopt},
    {"- 5", std::nullopt},  // no space after a sign without a currency sign
    {"( 5)", std::nullopt},
    {"(5", std::nullopt},
    {"5)", std::nullopt},
    {"(-5)", std::nullopt},  // parentheses are the sign
    {"+-5", std::nullopt},
    {"5-+", std::nullopt},
    {",5", std::nullopt},  // separators only after a digit
    {"1e", std::nullopt},
    {"1e+", std::nullopt},
    {"\xC2\xA4"
     "5\xC2\xA4",
     std::nullopt},
    {"1 2", std::nullopt},
    {"0x10", std::nullopt},
    {"NaN", std::nullopt},
};

TEST(InvariantNumberParserTest, WholeNumbersInEveryInvariantStyle) {
  for (const auto& row : INT_CASES) EXPECT_EQ(InvariantNumberParser::ParseInt(row.text), row.value) << row.text;
}

struct FloatCase {
  const char* text;
  std::optional<float> value;
};

// A comma after a digit of the whole part is dropped, so "1,5.0" gives 15, but a comma after the
// point refuses the text. FLT_MAX is about 3.4e38, which puts 1e39 out of range.
const FloatCase FLOAT_CASES[] = {
    {"10", 10.0f},
    {"0.1", 0.1f},
    {".5", 0.5f},
    {"5.", 5.0f},
    {"-1.25e2", -125.0f},
    {"1,000.5", 1000.5f},
    {"1,5.0", 15.0f},  // "," groups thousands, it is no decimal point
    {"(2.5)", -2.5f},
    {"2.5-", -2.5f},
    {"\xC2\xA4 3.5 ", 3.5f},
    {"1e-50", 0.0f},  // underflow reads as zero
    {"3.4028235e38", FLT_MAX},
    {"1e39", std::nullopt},  // no infinite road coordinate
    {"1e99999999999", std::nullopt},
    {"NaN", std::nullopt},
    {"inf", std::nullopt},
    {"Infinity", std::nullopt},
    {"1.5.2", std::nullopt},
    {"0.1,5", std::nullopt},
    {"", std::nullopt},
    {"12abc", std::nullopt},
};

TEST(InvariantNumberParserTest, FiniteFloatsInEveryInvariantStyle) {
  // Compares exactly, without tolerance, so a result one float step away from the literal fails.
  for (const auto& row : FLOAT_CASES) EXPECT_EQ(InvariantNumberParser::ParseFloat(row.text), row.value) << row.text;
}

TEST(InvariantNumberParserTest, TheInvariantTextOfAFloatReadsBackBitForBit) {
  // Covers both zeros, the smallest normal and subnormal floats and the largest of either sign.
  for (float value : {0.0f, -0.0f, 0.1f, 10.5f, 123456.789f, 100000.0f, 16777216.0f, -7.038531e-26f, FLT_MIN,
                      FLT_TRUE_MIN, FLT_MAX, -FLT_MAX}) {
    const std::string text = platform::Culture::InvariantText(value);
    const auto back = InvariantNumberParser::ParseFloat(text);
    // Must end the test on failure, because the next line dereferences back.
    ASSERT_TRUE(back) << text;
    // Compares bytes because 0.0f == -0.0f holds, which would hide a lost sign.
    EXPECT_EQ(std::memcmp(&*back, &value, sizeof value), 0) << text;
  }
}

}  // namespace
