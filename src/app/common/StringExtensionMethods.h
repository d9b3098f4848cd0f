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

// Every occurrence of token replaced by value, left to right; an empty token changes nothing.
std::string ReplaceAll(std::string text, const std::string& token, const std::string& value);

// Whether the text is empty or only white space (space, tab, line breaks, vertical tab, form feed).
bool IsNullOrWhiteSpace(const std::string& text);

// The text without white space at either end and without any byte outside ASCII: how a typed or
// linked six-character code is cleaned before use.
std::string TrimmedAscii(const std::string& text);

}  // namespace StringExtensionMethods
