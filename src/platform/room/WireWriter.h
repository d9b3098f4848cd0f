#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform::room {

// Appends little-endian fixed-width numbers, LEB128 varints and length-prefixed bytes.
class WireWriter {
 public:
  void U8(std::uint8_t value) { bytes_.push_back(value); }
  void Bool(bool value) { U8(value ? 1 : 0); }
  void VarU64(std::uint64_t value);
  // Zig-zag encoded, so small negative numbers stay short.
  void VarI64(std::int64_t value);
  void F32(float value);
  void F64(double value);
  void Text(std::string_view text);
  void Raw(const std::uint8_t* data, std::size_t size) { bytes_.insert(bytes_.end(), data, data + size); }
  void Raw(const std::vector<std::uint8_t>& data) { Raw(data.data(), data.size()); }

  std::size_t Size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }
  void Clear() { bytes_.clear(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform::room
