/*
 * Converts between UTF-8 bytes and code points, checking strictly on reading and relying on the
 * caller for valid code points on writing. DecodeUtf8 advances by the length that DecodeUtf8At
 * returns, and EncodeUtf8 builds its text through AppendUtf8.
 */
#include "platform/engine/Utf8.h"

#include <utility>

namespace platform {

Utf8Char DecodeUtf8At(std::string_view text, std::size_t pos) {
  auto lead = static_cast<unsigned char>(text[pos]);
  // The leading one bits give the length: 0xE2 >> 4 is 14, so three bytes. A continuation byte
  // such as 0x82 matches no case and gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || length > text.size() - pos) return {};
  char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  for (std::size_t k = 1; k < length; ++k) {
    auto next = static_cast<unsigned char>(text[pos + k]);
    if ((next >> 6) != 2) return {};
    c = (c << 6) | (next & 0x3F);
  }
  // Smallest code point that needs each length: 0xC0 0x80 decodes to 0, below 0x80, and is refused
  // as overlong.
  static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < SMALLEST[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

bool DecodeUtf8(std::string_view text, std::u32string& codePoints) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    Utf8Char next = DecodeUtf8At(text, i);
    if (next.length == 0) return false;
    out += next.codePoint;
    i += next.length;
  }
  codePoints = std::move(out);
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  for (char32_t c : codePoints) AppendUtf8(out, c);
  return out;
}

}  // namespace platform
