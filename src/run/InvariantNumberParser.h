#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads numbers written in any of the invariant culture's number styles, as texts from the other device may
// be: surrounding white space, a leading or trailing sign ("+", "-"), parentheses for a negative, the currency
// sign "¤" before or after, "," thousands separators in the whole part, "." decimal point and an exponent.
class InvariantNumberParser {
 public:
  // None unless the text is one number whose value is whole and fits 32 bits ("1.0" and "1e2" are whole).
  static std::optional<std::int32_t> ParseInt(std::string_view text);
  // None unless the text is one finite number (an underflow reads as zero).
  static std::optional<float> ParseFloat(std::string_view text);
};
