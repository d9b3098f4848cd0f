#include "platform/localisation/Culture.h"

#include <cstdint>

#include "platform/engine/DeviceLocal.h"

namespace platform {

namespace {

DeviceLocal<Culture> current;

std::uint32_t UpperCodePoint(std::uint32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs capitals and small letters as even/odd, except around the dotless i.
  if (c >= 0x100 && c <= 0x137 && (c & 1) && c != 0x131) return c - 1;
  if (c >= 0x139 && c <= 0x148 && !(c & 1)) return c - 1;
  if (c >= 0x14A && c <= 0x177 && (c & 1)) return c - 1;
  if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
  return c;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    // Only two-byte code points are ever changed.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Culture::ToUpper(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      AppendUtf8(out, UpperCodePoint(lead));
      ++i;
      continue;
    }
    if ((lead & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      std::uint32_t c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      if (c >= 0x80) {
        AppendUtf8(out, UpperCodePoint(c));
        i += 2;
        continue;
      }
    }
    out += text[i];
    ++i;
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
