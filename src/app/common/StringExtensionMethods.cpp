/*
 * Builds display strings and cleans typed input, returning new text and leaving the caller's
 * untouched. The white-space test and the trimming share one character set, so they agree on what
 * counts as blank.
 */
#include "app/common/StringExtensionMethods.h"

#include "app/common/ColorExtensionMethods.h"

namespace StringExtensionMethods {

std::string FormatWithSpaceSeparators(int number) {
  std::string digits = std::to_string(number);
  std::size_t sign = digits.front() == '-' ? 1 : 0;
  std::string grouped = digits.substr(0, sign);
  for (std::size_t i = sign; i < digits.size(); ++i) {
    std::size_t remaining = digits.size() - i;
    // A space goes before a digit when the digits left are a multiple of three: 12345 gets one
    // before the 3, giving "12 345". The first test keeps 123456 from starting with a space.
    if (i > sign && remaining % 3 == 0) grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string WithRichTextColor(const std::string& text, const std::string& hexColorString) {
  return "<color=" + hexColorString + ">" + text + "</color>";
}

std::string WithRichTextColor(const std::string& text, platform::Color color) {
  return WithRichTextColor(text, ColorExtensionMethods::ToHexString(color));
}

std::string ReplaceAll(std::string text, const std::string& token, const std::string& value) {
  if (token.empty()) return text;
  // The search resumes after the inserted value, so a value containing the token is not matched
  // again: "a" to "aa" turns "aba" into "aabaa" and ends.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

namespace {
constexpr const char* WHITE_SPACE = " \t\r\n\v\f";
}

bool IsNullOrWhiteSpace(const std::string& text) {
  return text.find_first_not_of(WHITE_SPACE) == std::string::npos;
}

std::string TrimmedAscii(const std::string& text) {
  const auto first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(WHITE_SPACE);
  std::string cleaned;
  for (std::size_t i = first; i <= last; ++i) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would pass
    // the test.
    if (static_cast<unsigned char>(text[i]) < 0x80) cleaned.push_back(text[i]);
  }
  return cleaned;
}

}  // namespace StringExtensionMethods
