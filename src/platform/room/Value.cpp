/*
 * Compares, names and serializes the variant that carries one property value. The variant index is
 * both the runtime type and the tag byte on the wire, so the alternatives of Value and the names
 * of ValueType must keep the same order. WriteValue sends the tag and then the payload; ReadValue
 * picks a case by that tag and reads the payload back with the mirrored reader calls. A change to
 * one of the two needs the same change in the other.
 */
#include "platform/room/Value.h"

#include <bit>

namespace platform::room {

ValueType TypeOf(const Value& value) {
  // The cast holds because both lists run in step: a std::string sits at index 6, and
  // ValueType::Text is 6.
  return static_cast<ValueType>(value.index());
}

bool SameKind(const Value& a, const Value& b) {
  auto kind = [](const Value& v) {
    const auto type = TypeOf(v);
    return type == ValueType::NullText ? ValueType::Text : type;
  };
  return kind(a) == kind(b);
}

bool IdenticalValues(const Value& a, const Value& b) {
  // Must come first: std::get<T>(b) below throws std::bad_variant_access when b holds another
  // type. It also makes null text and empty text differ.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& left) {
        using T = std::decay_t<decltype(left)>;
        const T& right = std::get<T>(b);
        if constexpr (std::is_same_v<T, float>) {
          // Comparing bits makes a NaN identical to a NaN with the same bits and keeps 0.0f apart
          // from -0.0f; operator== would give the opposite in both cases.
          return std::bit_cast<std::uint32_t>(left) == std::bit_cast<std::uint32_t>(right);
        } else if constexpr (std::is_same_v<T, double>) {
          return std::bit_cast<std::uint64_t>(left) == std::bit_cast<std::uint64_t>(right);
        } else if constexpr (std::is_same_v<T, Vector3>) {
          return left.ExactlyEquals(right);
        } else if constexpr (std::is_same_v<T, Quaternion>) {
          return std::bit_cast<std::uint32_t>(left.x) == std::bit_cast<std::uint32_t>(right.x) &&
                 std::bit_cast<std::uint32_t>(left.y) == std::bit_cast<std::uint32_t>(right.y) &&
                 std::bit_cast<std::uint32_t>(left.z) == std::bit_cast<std::uint32_t>(right.z) &&
                 std::bit_cast<std::uint32_t>(left.w) == std::bit_cast<std::uint32_t>(right.w);
        } else {
          return left == right;
        }
      },
      a);
}

const char* ValueTypeName(ValueType type) {
  switch (type) {
    case ValueType::NullText: return "null text";
    case ValueType::Bool: return "bool";
    case ValueType::Int32: return "int32";
    case ValueType::UInt32: return "uint32";
    case ValueType::Float: return "float";
    case ValueType::Double: return "double";
    case ValueType::Text: return "text";
    case ValueType::Vector3: return "vector3";
    case ValueType::Quaternion: return "quaternion";
    case ValueType::Meta: return "meta";
  }
  // Reached by a value outside the enum, such as a byte of 10 cast to ValueType.
  return "?";
}

void WriteValue(WireWriter& writer, const Value& value) {
  // Null text is this tag alone, the single byte 0, since no branch below matches NullText. An
  // Int32 of -3 becomes the bytes 2 and 5: the tag, then the zig-zag varint.
  writer.U8(static_cast<std::uint8_t>(value.index()));
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          writer.Bool(v);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          writer.VarI64(v);
        } else if constexpr (std::is_same_v<T, std::uint32_t>) {
          writer.VarU64(v);
        } else if constexpr (std::is_same_v<T, float>) {
          writer.F32(v);
        } else if constexpr (std::is_same_v<T, double>) {
          writer.F64(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
          writer.Text(v);
        } else if constexpr (std::is_same_v<T, Vector3>) {
          writer.F32(v.x);
          writer.F32(v.y);
          writer.F32(v.z);
        } else if constexpr (std::is_same_v<T, Quaternion>) {
          writer.F32(v.x);
          writer.F32(v.y);
          writer.F32(v.z);
          writer.F32(v.w);
        } else if constexpr (std::is_same_v<T, MetaValue>) {
          // The owner can be NO_CLIENT, so it takes the signed encoding: -1 travels as the single
          // byte 1.
          writer.VarI64(v.owner);
          writer.U8(v.flags);
        }
      },
      value);
}

Value ReadValue(WireReader& reader, std::size_t maxText) {
  const std::uint8_t tag = reader.U8();
  switch (static_cast<ValueType>(tag)) {
    case ValueType::NullText: return NullText{};
    case ValueType::Bool: return reader.Bool();
    case ValueType::Int32: return reader.VarI32();
    // The limit is checked before the cast, which would otherwise silently drop the bits above 32.
    case ValueType::UInt32: return static_cast<std::uint32_t>(reader.VarU64Max(0xFFFFFFFFu, "uint32"));
    case ValueType::Float: return reader.F32();
    case ValueType::Double: return reader.F64();
    case ValueType::Text: return reader.Text(maxText, "text length");
    case ValueType::Vector3: {
      Vector3 v;
      v.x = reader.F32();
      v.y = reader.F32();
      v.z = reader.F32();
      return v;
    }
    case ValueType::Quaternion: {
      Quaternion q;
      q.x = reader.F32();
      q.y = reader.F32();
      q.z = reader.F32();
      q.w = reader.F32();
      return q;
    }
    case ValueType::Meta: {
      MetaValue meta;
      meta.owner = reader.VarI32();
      meta.flags = reader.U8();
      // An owner of -1 is accepted as unowned; -2 and below are refused.
      if (meta.owner < NO_CLIENT) throw WireError("meta owner below -1");
      // 7 is the three MetaFlags bits together (1 + 2 + 4). A new flag needs a higher limit here,
      // or values carrying it are refused.
      if (meta.flags > 7) throw WireError("unknown meta flags");
      return meta;
    }
  }
  // Tags from 10 up match no case and end here.
  throw WireError("unknown value type " + std::to_string(tag));
}

}  // namespace platform::room
