#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's current culture, set by the host: upper-casing and the decimal separator of
// texts shown to the player. Texts that cross devices or the backend never use it.
struct Culture {
  std::string name = "en-US";
  char decimalSeparator = '.';

  // Upper case of a UTF-8 text: ASCII, Latin-1 and Latin Extended-A letters; everything else,
  // invalid bytes included, is kept as written.
  std::string ToUpper(std::string_view text) const;

  // Fixed-point text with the culture's decimal separator and no grouping: 12.3456 with 2
  // decimals gives "12.35" ("12,35" in a comma culture). decimals is clamped to 0..15.
  std::string FormatFixed(double value, int decimals) const;
  // Plain integer text: digits, with a minus sign for negatives, no grouping.
  static std::string FormatInteger(long long value);

  // Invariant texts, for everything that crosses devices or the backend: the shortest text that
  // reads back to the same value, with ".".
  static std::string InvariantText(float value);
  static std::string InvariantText(double value);
  // Lenient invariant reads: surrounding white space, a leading "+", "," thousands separators
  // and exponents are accepted; anything else (or nothing) gives none.
  static std::optional<float> ParseInvariantFloat(std::string_view text);
  static std::optional<double> ParseInvariantDouble(std::string_view text);

  // The current device's culture (en-US until the host sets one).
  static const Culture& Current();
  static void SetCurrent(Culture culture);
};

}  // namespace platform
