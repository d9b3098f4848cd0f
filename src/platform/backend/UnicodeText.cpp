/*
 * Classifies code points by binary search in constant range tables. The two classes overlap: a tab
 * (U+0009) is both a control character and white space.
 */
#include "platform/backend/UnicodeText.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace platform::backend {
namespace {

using Span = std::pair<char32_t, char32_t>;

// Ranges of code points, inclusive and in order. From the Unicode 15.0 character database
// (DerivedGeneralCategory.txt, PropList.txt).
constexpr std::array<Span, 23> CONTROL_OR_FORMAT = {{
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
}};

// InRanges needs these spans sorted and not overlapping; one out of order could make the search
// miss code points.
constexpr std::array<Span, 10> WHITE_SPACE = {{
    {0x0009, 0x000D},
    {0x0020, 0x0020},
    {0x0085, 0x0085},
    {0x00A0, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x2028, 0x2029},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

template <std::size_t N>
bool InRanges(const std::array<Span, N>& ranges, char32_t c) {
  // Finds the first span starting after the code point, so only the span before it can hold it.
  // For U+200B in WHITE_SPACE that is 0x2028, and the span before ends at 0x200A, so the answer is
  // no.
  auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                [](char32_t value, const Span& span) { return value < span.first; });
  return after != ranges.begin() && c <= std::prev(after)->second;
}

}  // namespace

bool IsControlOrFormat(char32_t c) {
  return InRanges(CONTROL_OR_FORMAT, c);
}

bool IsWhiteSpace(char32_t c) {
  return InRanges(WHITE_SPACE, c);
}

}  // namespace platform::backend
