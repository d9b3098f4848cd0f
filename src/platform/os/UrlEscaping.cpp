/*
 * Turns text into URL-ready bytes and back, one byte at a time, so a multi-byte UTF-8 character
 * becomes several escapes. UrlEscape and MailToLink share one routine that is told how to write a
 * space and whether "@" stays; PercentDecode reverses either form of the space.
 */
#include "platform/os/UrlEscaping.h"

namespace platform::os {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

bool Unreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Escape(std::string_view text, const char* space, bool keepAt) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, because a negative char would give a negative index into HEX. Byte 0xC3 splits
    // into 12 and 3 and is written "%C3".
    auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c) || (keepAt && c == '@')) {
      out += ch;
    } else if (c == ' ') {
      out += space;
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 0xF];
    }
  }
  return out;
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  return Escape(text, "+", false);
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // Both digits are known to be valid here: "%2F" gives 2 * 16 + 15 = 47, which is "/". A "%"
      // with fewer than two characters after it goes to the last branch.
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      // Skips the two digits; the loop's own step passes the "%".
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string MailToLink(std::string_view address, std::string_view subject, std::string_view body) {
  // Escaping turns an "&" in the subject into "%26", so it cannot end the subject field early.
  return "mailto:" + Escape(address, "%20", true) + "?subject=" + Escape(subject, "%20", false) +
         "&body=" + Escape(body, "%20", false);
}

}  // namespace platform::os
