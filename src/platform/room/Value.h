#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/room/WireReader.h"
#include "platform/room/WireWriter.h"

namespace platform::room {

// Client ids start at 1; NO_CLIENT marks "none" (an unowned model, no connection).
constexpr std::int32_t NO_CLIENT = -1;

// Lifetime and ownership flags of a meta model.
enum MetaFlags : std::uint8_t {
  PREVENT_TAKEOVER = 1,
  DESTROY_WHEN_OWNER_LEAVES = 2,
  DESTROY_WHEN_LAST_CLIENT_LEAVES = 4,
};

// The value of a meta model (property 0): owner and flags.
struct MetaValue {
  std::int32_t owner = NO_CLIENT;
  std::uint8_t flags = 0;
  bool Has(MetaFlags flag) const { return (flags & flag) != 0; }
  bool operator==(const MetaValue&) const = default;
};

// Absent text: distinct from the empty text.
struct NullText {
  bool operator==(const NullText&) const = default;
};

// One property value as it travels. Enums travel as Int32.
using Value = std::variant<NullText, bool, std::int32_t, std::uint32_t, float, double, std::string, Vector3, Quaternion,
                           MetaValue>;

// The type tag of a value on the wire (the variant index).
enum class ValueType : std::uint8_t { NullText, Bool, Int32, UInt32, Float, Double, Text, Vector3, Quaternion, Meta };

ValueType TypeOf(const Value& value);
// Null and non-null text are one kind; every other type is its own.
bool SameKind(const Value& a, const Value& b);
// Bitwise equality of floats (what a reader would store), by value for the rest.
bool IdenticalValues(const Value& a, const Value& b);
const char* ValueTypeName(ValueType type);

void WriteValue(WireWriter& writer, const Value& value);
// Throws WireError on an unknown tag, a bad boolean or a text longer than maxText.
Value ReadValue(WireReader& reader, std::size_t maxText);

}  // namespace platform::room
