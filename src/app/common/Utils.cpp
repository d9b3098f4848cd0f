/*
 * Gathers helpers for translated text, number ranges, version comparison and opening the store
 * page. The text and store helpers go through the current platform services, while the range and
 * version helpers work from their arguments alone.
 */
#include "app/common/Utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Device.h"
#include "platform/engine/Math.h"
#include "platform/engine/SeededRandom.h"
#include "platform/localisation/Culture.h"
#include "platform/localisation/Localisation.h"

namespace Utils {

namespace {

// Empty pieces are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty piece.
// The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// A signed 32-bit whole number with optional surrounding white space; anything else reads as 0.
std::int32_t ReadVersionPart(std::string_view part) {
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
  // from_chars accepts a minus sign but not a plus, so the plus is removed first.
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  std::int32_t number = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  // The end check refuses trailing characters, so "3b" reads as 0 instead of 3.
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) return 0;
  return number;
}

}  // namespace

std::string GetTranslationText(const std::string& name, bool toUpper, const std::optional<std::string>& fallback) {
  std::optional<std::string> text = platform::Localisation::Current().GetTranslation(name, fallback);
  // An empty translation is treated like a missing one: both log the error and return an empty
  // string.
  if (!text || text->empty()) {
    platform::LogError("Could not find any entry for '" + name + "' and there is no fallback");
    return text.value_or(std::string());
  }
  return toUpper ? platform::Culture::Current().ToUpper(*text) : *text;
}

float RandomRange(platform::SeededRandom& random, float min, float max) {
  // The span is computed in double and narrowed only at the end. With min 2 and max 6, a draw of
  // 0.25 gives 3.
  return static_cast<float>(random.NextDouble() * (static_cast<double>(max) - min) + min);
}

float Normalize(float value, float intervalMinValue, float intervalMaxValue) {
  // Clamping first keeps the result within 0 to 1: in the interval 10 to 30, 15 gives 0.25 and 40
  // gives 1. The bounds must differ, since their distance is the divisor.
  value = platform::math::Clamp(value, intervalMinValue, intervalMaxValue);
  return (value - intervalMinValue) / (intervalMaxValue - intervalMinValue);
}

float Denormalize(float percentage, float intervalMinValue, float intervalMaxValue) {
  percentage = platform::math::Clamp01(percentage);
  // Reverses Normalize: 0.25 in the interval 10 to 30 gives 15.
  return (intervalMaxValue - intervalMinValue) * percentage + intervalMinValue;
}

int CompareVersions(const std::string& version1, const std::string& version2) {
  auto parts1 = SplitAtDots(version1);
  auto parts2 = SplitAtDots(version2);
  std::size_t count = std::max(parts1.size(), parts2.size());
  for (std::size_t i = 0; i < count; ++i) {
    // A part the shorter version lacks counts as 0, so "1.2" equals "1.2.0". Parts compare as
    // numbers, which makes "1.10" newer than "1.9".
    std::int32_t number1 = i < parts1.size() ? ReadVersionPart(parts1[i]) : 0;
    std::int32_t number2 = i < parts2.size() ? ReadVersionPart(parts2[i]) : 0;
    if (number1 != number2) return number1 > number2 ? 1 : -1;
  }
  return 0;
}

void OpenPlatformAppStore() {
  auto& application = platform::Device::Current().GetApplication();
  // The identifier is what selects the store page, so without one no link is opened.
  if (application.Identifier().empty()) {
    platform::LogError("Utils::OpenPlatformAppStore : Could not retrieve package Name for redirection.");
    return;
  }
  application.OpenURL("market://details?id=" + application.Identifier());
}

}  // namespace Utils
