/*
 * Decodes numbers and text from a borrowed span of bytes, moving one offset forward as it goes.
 * Fixed-width reads and text call Need before touching the bytes, and the varint reads go through
 * U8, which does the same. The bytes must outlive the reader, because the span does not own them.
 * After a WireError the offset may stand in the middle of a value.
 */
#include "platform/room/WireReader.h"

#include <bit>
#include <limits>

namespace platform::room {

void WireReader::Need(std::size_t count) const {
  // Comparing with what remains avoids adding count to the offset, a sum that could wrap for a
  // huge count.
  if (count > Remaining())
    throw WireError("truncated: needs " + std::to_string(count) + " bytes at offset " + std::to_string(offset_) +
                    ", has " + std::to_string(Remaining()));
}

std::uint8_t WireReader::U8() {
  Need(1);
  return bytes_[offset_++];
}

bool WireReader::Bool() {
  const std::uint8_t value = U8();
  if (value > 1) throw WireError("bad boolean " + std::to_string(value));
  return value == 1;
}

std::uint64_t WireReader::VarU64() {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    const std::uint8_t byte = U8();
    // Nine bytes fill bits 0 to 62, so the tenth may add only bit 63. The test also refuses a
    // continuation bit there.
    if (shift == 63 && byte > 1) throw WireError("varint overflows 64 bits");
    // Low groups come first: the bytes AC 02 give 44 + (2 << 7) = 300.
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
  }
  throw WireError("varint longer than 10 bytes");
}

std::int64_t WireReader::VarI64() {
  const std::uint64_t raw = VarU64();
  // Undoes the zig-zag: the low bit is the sign, spread into a mask of all zeros or all ones. Raw
  // 5 gives 2 ^ ~0 = -3.
  return static_cast<std::int64_t>((raw >> 1) ^ (~(raw & 1) + 1));
}

std::uint64_t WireReader::VarU64Max(std::uint64_t max, const char* what) {
  const std::uint64_t value = VarU64();
  if (value > max) throw WireError(std::string(what) + " " + std::to_string(value) + " above " + std::to_string(max));
  return value;
}

std::int32_t WireReader::VarI32() {
  const std::int64_t value = VarI64();
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw WireError("int32 out of range");
  return static_cast<std::int32_t>(value);
}

float WireReader::F32() {
  Need(4);
  std::uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[offset_++]) << (8 * i);
  return std::bit_cast<float>(bits);
}

double WireReader::F64() {
  Need(8);
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes_[offset_++]) << (8 * i);
  return std::bit_cast<double>(bits);
}

std::string WireReader::Text(std::size_t maxBytes, const char* what) {
  const auto size = static_cast<std::size_t>(VarU64Max(maxBytes, what));
  // The length has passed maxBytes and must now fit the remaining bytes, so a false length fails
  // before a string is allocated.
  Need(size);
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), size);
  offset_ += size;
  return text;
}

void WireReader::ExpectEnd(const char* what) const {
  if (!AtEnd()) throw WireError(std::string(what) + ": " + std::to_string(Remaining()) + " bytes left over");
}

}  // namespace platform::room
