/*
 * Encodes values onto the end of a growing byte vector, in the layout WireReader decodes.
 * Multi-byte numbers are built by shifting, so the bytes come out the same whatever the host's
 * byte order.
 */
#include "platform/room/WireWriter.h"

#include <bit>
#include <cstring>

namespace platform::room {

void WireWriter::VarU64(std::uint64_t value) {
  while (value >= 0x80) {
    // The cast keeps the low seven bits plus the continuation bit: 300 gives AC, then 2 is left
    // and ends the varint.
    bytes_.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(value));
}

void WireWriter::VarI64(std::int64_t value) {
  // The arithmetic shift gives all ones for a negative value, which flips the doubled number: -3
  // becomes -6 ^ -1 = 5.
  VarU64((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void WireWriter::F32(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint8_t encoded[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  Raw(encoded, sizeof encoded);
}

void WireWriter::F64(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::uint8_t encoded[8];
  for (int i = 0; i < 8; ++i) encoded[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  Raw(encoded, sizeof encoded);
}

void WireWriter::Text(std::string_view text) {
  // The prefix counts bytes, not characters, and no terminator follows.
  VarU64(text.size());
  Raw(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace platform::room
