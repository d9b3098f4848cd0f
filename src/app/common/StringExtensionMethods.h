#pragma once

#include <string>

#include "platform/engine/Color.h"

namespace StringExtensionMethods {

// Digits grouped in threes from the right with plain spaces: 1234567 gives "1 234 567".
// A minus sign stays in front of the first group.
std::string FormatWithSpaceSeparators(int number);

// "<color=" + hexColorString + ">" + text + "</color>".
std::string WithRichTextColor(const std::string& text, const std::string& hexColorString);
std::string WithRichTextColor(const std::string& text, platform::Color color);

}  // namespace StringExtensionMethods
