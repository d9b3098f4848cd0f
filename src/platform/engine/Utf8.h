#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// One code point read from a UTF-8 text; length 0 when the bytes there are not well-formed UTF-8
// (an overlong form, a surrogate, a value above U+10FFFF, a stray or cut sequence).
struct Utf8Char {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

// The code point that starts at text[pos], which must be inside text.
Utf8Char DecodeUtf8At(std::string_view text, std::size_t pos);

// The code points of a whole UTF-8 text; false, leaving codePoints as it was, for anything that is
// not well-formed.
bool DecodeUtf8(std::string_view text, std::u32string& codePoints);

// Appends the UTF-8 bytes of a code point (one up to U+10FFFF, not a surrogate).
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace platform
