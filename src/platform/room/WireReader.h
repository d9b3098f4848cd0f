#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/room/WireError.h"

namespace platform::room {

// Reads what WireWriter writes; every read checks the bounds and throws WireError.
class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t U8();
  bool Bool();
  std::uint64_t VarU64();
  std::int64_t VarI64();
  // A varint that must fit in [0, max].
  std::uint64_t VarU64Max(std::uint64_t max, const char* what);
  std::int32_t VarI32();
  float F32();
  double F64();
  // Length-prefixed text of at most maxBytes.
  std::string Text(std::size_t maxBytes, const char* what);

  bool AtEnd() const { return offset_ == bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  // Throws unless every byte was read.
  void ExpectEnd(const char* what) const;

 private:
  void Need(std::size_t count) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace platform::room
