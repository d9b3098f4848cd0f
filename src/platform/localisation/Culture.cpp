/*
 * Formats and parses numbers with std::to_chars and std::from_chars, which ignore the process
 * locale, so only the culture's own separator changes a text. The invariant functions share one
 * formatting and one parsing template between float and double. Upper-casing decodes UTF-8, maps
 * single code points and encodes them again.
 */
#include "platform/localisation/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/DeviceLocal.h"
#include "platform/engine/Utf8.h"

namespace platform {

namespace {

DeviceLocal<Culture> current;

// Maps one code point to one, so 0xDF (sharp s), whose usual capital form is two letters, stays.
// Latin-1 capitals lie 0x20 lower: 0xE9 gives 0xC9. 0xF7 is the division sign, and the capital of
// 0xFF lies outside Latin-1.
char32_t UpperCodePoint(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs capitals and small letters as even/odd, except around the dotless i.
  if (c >= 0x100 && c <= 0x137 && (c & 1) && c != 0x131) return c - 1;
  // In this stretch the capitals are the odd ones: 0x13A gives 0x139.
  if (c >= 0x139 && c <= 0x148 && !(c & 1)) return c - 1;
  if (c >= 0x14A && c <= 0x177 && (c & 1)) return c - 1;
  if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
  return c;
}

template <class T>
std::string ShortestText(T value) {
  char text[64];
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Rewrites the text into what std::from_chars accepts, which excludes a leading plus and grouping:
// " +1,234.5 " becomes "1234.5". Commas are dropped only after a digit and before the point or
// exponent, without checking group sizes, so "1,2" reads as 12. In "1.5,0" the comma stays,
// parsing stops there and the result is none.
template <class T>
std::optional<T> ParseLenient(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  std::string cleaned;
  std::size_t start = 0;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    if (text[0] == '-') cleaned += '-';
    start = 1;
  }
  bool inIntegerPart = true;
  for (std::size_t i = start; i < text.size(); ++i) {
    char c = text[i];
    if (c == ',' && inIntegerPart && !cleaned.empty() && cleaned.back() >= '0' && cleaned.back() <= '9') continue;
    if (c == '.' || c == 'e' || c == 'E') inIntegerPart = false;
    cleaned += c;
  }
  if (cleaned.empty() || cleaned == "-") return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
  if (error != std::errc() || end != cleaned.data() + cleaned.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string Culture::FormatFixed(double value, int decimals) const {
  decimals = std::clamp(decimals, 0, 15);
  // With decimals clamped, the longest finite text is a sign, 309 digits, the point and 15
  // decimals: 326 characters.
  char text[400];
  auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return ShortestText(value);
  std::string out(text, result.ptr);
  std::replace(out.begin(), out.end(), '.', decimalSeparator);
  return out;
}

std::string Culture::FormatInteger(long long value) {
  return std::to_string(value);
}

std::string Culture::InvariantText(float value) {
  return ShortestText(value);
}

std::string Culture::InvariantText(double value) {
  return ShortestText(value);
}

std::optional<float> Culture::ParseInvariantFloat(std::string_view text) {
  return ParseLenient<float>(text);
}

std::optional<double> Culture::ParseInvariantDouble(std::string_view text) {
  return ParseLenient<double>(text);
}

std::string Culture::ToUpper(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    Utf8Char next = DecodeUtf8At(text, i);
    // Length 0 marks a byte that does not decode; it is copied alone and decoding resumes at the
    // next byte.
    if (next.length == 0) {
      out += text[i];
      ++i;
      continue;
    }
    AppendUtf8(out, UpperCodePoint(next.codePoint));
    i += next.length;
  }
  return out;
}

const Culture& Culture::Current() {
  return *current;
}

void Culture::SetCurrent(Culture culture) {
  *current = std::move(culture);
}

}  // namespace platform
