#include "run/InvariantNumberParser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace {

constexpr std::string_view CURRENCY_SIGN = "\xC2\xA4";
// Beyond this an exponent only says "too large" or "too small"; capping keeps the scale arithmetic bounded.
constexpr std::int64_t EXPONENT_CAP = 9999;

// A number read from text: value = (negative ? -1 : 1) × 0.digits × 10^scale, digits without leading zeros.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  std::int64_t scale = 0;
};

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  std::optional<DecimalNumber> Scan() {
    ScanPrefix();
    if (!ScanDigits()) return std::nullopt;
    ScanExponent();
    ScanSuffix();
    if (inParentheses_ || at_ != text_.size()) return std::nullopt;
    return number_;
  }

 private:
  static bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  bool TakeCurrency() {
    if (currencySeen_ || text_.substr(at_).substr(0, CURRENCY_SIGN.size()) != CURRENCY_SIGN) return false;
    currencySeen_ = true;
    at_ += CURRENCY_SIGN.size();
    return true;
  }
  bool TakeSign() {
    if (signSeen_ || (Peek() != '+' && Peek() != '-')) return false;
    signSeen_ = true;
    number_.negative = Peek() == '-';
    ++at_;
    return true;
  }

  // White space is not allowed between a sign (or an opening parenthesis) and the digits, unless a currency
  // sign was met.
  void ScanPrefix() {
    while (!AtEnd()) {
      if (IsWhite(Peek()) && (!signSeen_ || currencySeen_)) {
        ++at_;
      } else if (TakeSign() || TakeCurrency()) {
      } else if (Peek() == '(' && !signSeen_) {
        signSeen_ = inParentheses_ = number_.negative = true;
        ++at_;
      } else {
        return;
      }
    }
  }

  bool ScanDigits() {
    bool anyDigit = false;
    bool inFraction = false;
    while (!AtEnd()) {
      const char c = Peek();
      if (IsDigit(c)) {
        anyDigit = true;
        if (c != '0' || !number_.digits.empty()) {
          number_.digits += c;
          if (!inFraction) ++number_.scale;
        } else if (inFraction) {
          --number_.scale;
        }
      } else if (c == '.' && !inFraction) {
        inFraction = true;
      } else if (!(c == ',' && anyDigit && !inFraction)) {
        break;
      }
      ++at_;
    }
    return anyDigit;
  }

  // An "e" without digits after it is not an exponent and is left for the suffix, which refuses it.
  void ScanExponent() {
    if (Peek() != 'e' && Peek() != 'E') return;
    const std::size_t start = at_++;
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') negative = text_[at_++] == '-';
    if (!IsDigit(Peek())) {
      at_ = start;
      return;
    }
    std::int64_t exponent = 0;
    for (; IsDigit(Peek()); ++at_) {
      if (exponent < EXPONENT_CAP) exponent = std::min(exponent * 10 + (Peek() - '0'), EXPONENT_CAP);
    }
    number_.scale += negative ? -exponent : exponent;
  }

  void ScanSuffix() {
    while (!AtEnd()) {
      if (IsWhite(Peek())) {
        ++at_;
      } else if (TakeSign() || TakeCurrency()) {
      } else if (Peek() == ')' && inParentheses_) {
        inParentheses_ = false;
        ++at_;
      } else {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool signSeen_ = false;
  bool currencySeen_ = false;
  bool inParentheses_ = false;
  DecimalNumber number_;
};

}  // namespace

std::optional<std::int32_t> InvariantNumberParser::ParseInt(std::string_view text) {
  auto number = NumberScanner(text).Scan();
  if (!number) return std::nullopt;
  std::string& digits = number->digits;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) return 0;
  // A fraction digit left, or more than ten whole digits, is no 32-bit whole number.
  if (number->scale < static_cast<std::int64_t>(digits.size()) || number->scale > 10) return std::nullopt;
  std::int64_t value = 0;
  for (std::int64_t i = 0; i < number->scale; ++i) {
    value = value * 10 + (i < static_cast<std::int64_t>(digits.size()) ? digits[i] - '0' : 0);
  }
  if (number->negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<float> InvariantNumberParser::ParseFloat(std::string_view text) {
  auto number = NumberScanner(text).Scan();
  if (!number) return std::nullopt;
  const float zero = number->negative ? -0.0f : 0.0f;
  if (number->digits.empty()) return zero;
  const std::string canonical = "0." + number->digits + "e" + std::to_string(number->scale);
  float value = 0;
  const auto [end, error] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  if (error == std::errc::result_out_of_range) {
    // 0.d × 10^scale is at least 0.1 × 10^scale: a positive scale overflows, any other underflows.
    if (number->scale > 0) return std::nullopt;
    return zero;
  }
  if (error != std::errc() || end != canonical.data() + canonical.size()) return std::nullopt;
  return number->negative ? -value : value;
}
